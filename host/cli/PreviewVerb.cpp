/*
 * Registers a verb that loads a bar, has its picture written to a file and then prints the bar
 * height the drawing returned. The paths and the size live in shared objects because the callback
 * runs after the registering function has returned.
 */
#include "host/BarFile.h"
#include "host/BarPreview.h"
#include "host/cli/Verbs.h"

#include <iostream>

void AddPreviewVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand(
        "preview", "Draw the bar as the designer shows it and save the picture as a PNG file.");
    auto bar = std::make_shared<std::string>();
    auto png = std::make_shared<std::string>();
    auto size = std::make_shared<BarPictureSize>();
    verb->add_option("BAR", *bar, "bar file to draw")->required();
    verb->add_option("PNG", *png, "picture to write")->required();
    // The default shown in the help is taken from the field now, so it must already hold its
    // value.
    verb->add_option("--width", size->width, "picture width in pixels")
        ->check(WholeNumberIn(1, 16384))
        ->capture_default_str();
    verb->add_option("--height", size->height,
                     "picture height in pixels (default: the bar's minimum height)")
        ->check(WholeNumberIn(1, 16384));
    // Only these three values pass: 100 is refused as a usage error.
    verb->add_option("--dpi", size->dpi, "resolution the drawing is made for")
        ->check(CLI::IsMember({96, 120, 144}))
        ->capture_default_str();
    verb->callback([&context, bar, png, size] {
        auto object = LoadBarFile(context.module(), *bar);
        // The picture comes first, so an exception from it leaves no height line.
        const int barHeight = WriteBarPicture(*object, *size, *png);
        // The height of one row of buttons, not of a wrapped or stacked bar.
        std::cout << "bar height: " << barHeight
                  << " (one row, the height the phone header is centred on)\n";
    });
}
