// Waits for a condition the way the application waits for its events: in an
// event loop that blocks until something happens. QTest::qWaitFor sleeps
// 10 ms between its passes over the events instead, and Qt WebEngine's
// browser side runs its tasks in this thread's event loop, one pass after the
// other: a page that loads in 50 ms in the application takes over a second
// under qWaitFor. Tests and benchmarks of the browser pane wait with this.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs the events until `condition` holds, looking every few milliseconds;
// false when `timeoutMs` pass first.
inline bool RunEventsUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    if (condition())
        return true;
    QEventLoop loop;
    bool met = false;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            met = true;
            loop.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    look.start();
    loop.exec();
    return met;
}
