// Compiled, and not linked, by the layering tests with one folder's include
// folders: where that folder may not use Qt, the include below must not be found.
#include <QString>

int main() {
    return QString(QStringLiteral("nav")).size() == 3 ? 0 : 1;
}
