/*
 * Loads a bar file, runs the bar's own property sheet over a small window and writes the file back
 * only when the stored bytes differ afterwards. The option values sit in shared pointers because
 * the callback runs after AddPropertiesVerb has returned.
 */
#include "host/BarFile.h"
#include "host/BarPreview.h"
#include "host/cli/Verbs.h"
#include "host/publish/SiteText.h"
#include "platform/base/FileIO.h"
#include "platform/gui/GuiApplication.h"
#include "platform/gui/WindowHandle.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <iostream>
#include <optional>

void AddPropertiesVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand(
        "properties", "Open the bar's property sheet as the designer does; OK saves the bar.");
    auto bar = std::make_shared<std::string>();
    auto site = std::make_shared<std::string>();
    auto breakpoint = std::make_shared<std::optional<int>>();
    verb->add_option("BAR", *bar, "bar file to edit")->required();
    verb->add_option("--site", *site, "site structure file; the pages the links can point to");
    verb->add_option("--breakpoint", *breakpoint,
                     "breakpoint (a window width) whose font size the sheet edits");
    verb->callback([&context, bar, site, breakpoint] {
        auto object = LoadBarFile(context.module(), *bar);
        if (!site->empty())
            object->SetSiteStructure(FromUtf8(ReadSiteFile(*site).text).GetString());
        // Tests whether the option was given, not its value: an explicit 0 still loads breakpoint
        // 0.
        if (*breakpoint)
            object->LoadBreakpointData(**breakpoint, 0);
        // Must follow the site and breakpoint calls above; taken earlier, their effect on the
        // stored bytes could count as an edit and cause a save.
        const std::vector<std::uint8_t> before = BarBytes(*object);

        // The designer's own window, which the sheet belongs to.
        if (const std::string problem = DisplayProblem(); !problem.empty())
            throw std::runtime_error(problem);
        // The sheet's icon pickers draw their glyphs with the icon font.
        PrepareBarDrawing();
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Corvida - ") + QString::fromStdString(*bar));
        window.setCentralWidget(new QLabel(QString::fromStdString(*bar)));
        window.resize(640, 480);
        window.show();
        // No event loop is started here, so the comparison below reads the bar as soon as this
        // call returns.
        object->Properties(HandleOf(&window));

        if (BarBytes(*object) == before) {
            std::cout << "unchanged\n";
            return;
        }
        SaveBarFile(*object, *bar);
        std::cout << "saved " << *bar << '\n';
    });
}
