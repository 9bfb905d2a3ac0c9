// lumivex text KIND BAR: one generated text of a bar, exactly as the module
// returns it (UTF-8, CR LF and the "$ID$" placeholder kept), for inspecting
// what a host would place in a page.
#include "host/BarFile.h"
#include "host/cli/Verbs.h"
#include "host/publish/PublishFolderTable.h"
#include "platform/base/CStringArray.h"

#include <iostream>
#include <optional>

namespace {
struct TextArguments {
    std::string kind;
    std::string bar;
    std::vector<std::string> folders;
    // Empty when --breakpoint is absent, which differs from a key of 0.
    std::optional<int> breakpoint;
};

// Each name needs its branch in PrintText: one added only here would pass the option check and
// print nothing.
const std::vector<std::string> kTextKinds = {"html",           "css",       "header", "ready",
                                             "breakpoint-css", "resources", "fonts",  "urls"};

// Ends each entry with a newline, so an empty list prints nothing at all.
void PrintLines(const CStringArray& lines) {
    for (const CString& line : lines)
        std::cout << ToUtf8(line.view()) << '\n';
}

// Expects args.breakpoint to be set when the kind is breakpoint-css, since it is dereferenced
// there without a test; the verb's callback refuses the other case beforehand.
void PrintText(CCorvidaExtension& bar, const TextArguments& args) {
    const std::string& kind = args.kind;
    // Handled first and left early: the key goes to the bar as an argument, without
    // LoadBreakpointData making it current.
    if (kind == "breakpoint-css") {
        std::cout << ToUtf8(bar.GetBreakPointCSS(0, 0, *args.breakpoint, 0).view());
        return;
    }
    if (args.breakpoint)
        bar.LoadBreakpointData(*args.breakpoint, 0);

    if (kind == "html") {
        // The whole texts get no newline of their own, so the output ends where the bar's text
        // ends.
        std::cout << ToUtf8(bar.GetHtml(u"").view());
    } else if (kind == "css") {
        std::cout << ToUtf8(bar.GetCSS().view());
    } else if (kind == "header") {
        std::cout << ToUtf8(bar.GetHeaderHtml().view());
    } else if (kind == "ready") {
        std::cout << ToUtf8(bar.GetDocumentReadyScript().view());
    } else if (kind == "resources" || kind == "fonts") {
        // Both kinds have the bar fill a list, so they share the printing and differ only in the
        // call.
        CStringArray names;
        if (kind == "resources")
            bar.IncludeResource(names);
        else
            bar.IncludeFonts(names);
        PrintLines(names);
    } else if (kind == "urls") {
        // Slots are numbered from 0, so a bar with two of them prints lines starting with 0 and 1;
        // each slot prints a line even if its link is empty.
        const int count = bar.GetURLCount();
        for (int index = 0; index < count; ++index)
            std::cout << index << '\t' << ToUtf8(bar.GetURL(index).view()) << '\n';
    }
}
} // namespace

void AddTextVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand(
        "text", "Print one generated text of a bar as the module writes it, placeholder $ID$ "
                "and CR LF line ends kept.");
    auto args = std::make_shared<TextArguments>();
    verb->add_option("KIND", args->kind,
                     "html, css, header, ready, breakpoint-css (needs --breakpoint), resources "
                     "and fonts (the names the bar asks the host for, one a line), urls (each "
                     "link slot: index, tab, link)")
        ->required()
        ->check(CLI::IsMember(kTextKinds));
    verb->add_option("BAR", args->bar, "bar file to read")->required();
    verb->add_option("--folder", args->folders,
                     "publish folder entry EXT|SUBFOLDER handed to the bar, repeatable")
        ->type_name("EXT|SUBFOLDER")
        ->allow_extra_args(false); // one entry per --folder, so KIND and BAR may follow
    verb->add_option("--breakpoint", args->breakpoint,
                     "host breakpoint key: the one breakpoint-css writes; for the other kinds "
                     "the breakpoint made current first")
        ->type_name("KEY");
    verb->callback([&context, args] {
        // Comes before the bar is loaded, so the missing key is reported even if the bar file
        // cannot be read.
        if (args->kind == "breakpoint-css" && !args->breakpoint)
            throw CLI::RequiredError("--breakpoint KEY (for breakpoint-css)");
        // The entries are checked as publish checks them, and handed over as written.
        try {
            // Called only for the exception it throws on a bad entry; the parsed table is dropped.
            PublishFolderTable::Parse(args->folders);
        } catch (const PublishFolderError& error) {
            throw CLI::ValidationError("--folder", error.what());
        }
        auto bar = LoadBarFile(context.module(), args->bar);
        // Without --folder the bar is not given a list, rather than being given an empty one.
        if (!args->folders.empty()) {
            CStringArray folders;
            for (const std::string& entry : args->folders)
                folders.Add(FromUtf8(entry));
            bar->SetPublishFolders(folders);
        }
        PrintText(*bar, *args);
        // Buffered output may fail only when flushed, so the flush precedes the test. The stream
        // keeps its failed state, so the test also catches errors from earlier writes.
        std::cout.flush();
        if (!std::cout)
            throw std::runtime_error("cannot write to standard output");
    });
}
