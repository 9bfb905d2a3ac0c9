/*
 * Binds the page layout options to a verb and turns the breakpoint text into widths when asked.
 */
#include "host/cli/Verbs.h"
#include "host/publish/HostBreakpoints.h"

std::vector<int> PageLayoutOptions::NarrowerBreakpoints() const {
    try {
        return ParseBreakpointKeys(breakpoints);
    } catch (const BreakpointError& error) {
        // As a ValidationError, bad text gives the usage status in main, not the general failure
        // one.
        throw CLI::ValidationError("--breakpoints", error.what());
    }
}

// Parsing writes through these references later, so `options` must outlive it.
void AddPageLayoutOptions(CLI::App& verb, PageLayoutOptions& options) {
    verb.add_option("--breakpoints", options.breakpoints,
                    "host breakpoints narrower than the page, widths in px, e.g. 768,480")
        ->type_name("KEY,...");
    verb.add_option("--page-width", options.pageWidth,
                    "the page's width in px, its widest breakpoint")
        ->check(WholeNumberIn(1, kMaxPageWidth));
}
