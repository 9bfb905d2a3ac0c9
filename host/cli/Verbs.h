// The verbs of the lumivex command. Each verb adds its sub-command to the
// application; its callback runs with the loaded module, and a failure is an
// exception that main turns into one line on stderr and the exit status.
#pragma once

#include "host/ModuleLoader.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

// Exit statuses: 0 done, 1 bad input or failed work, 2 usage error.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct VerbContext {
    // Loads the module on first use, so `--help` works without it.
    std::function<const LoadedModule&()> module;
    // The status of a verb that did its work and has something to report by
    // it, as check does when it has findings.
    int exitStatus = 0;
};

// A check that an option is a whole number from `min` to `max`. Unlike
// CLI::Range it names a long value by its start only, so that the refusal
// stays one short line.
CLI::Validator WholeNumberIn(long long min, long long max);

// The host's page as publish and edit take it: its width, which is its widest
// breakpoint, and the narrower breakpoints.
struct PageLayoutOptions {
    std::string breakpoints; // "768,480"
    int pageWidth = 1024;
    // The narrower keys; a list that is not one is a usage error naming
    // --breakpoints.
    std::vector<int> NarrowerBreakpoints() const;
};
void AddPageLayoutOptions(CLI::App& verb, PageLayoutOptions& options);

// Prints each warning as its own line on stderr; the verb still does its work.
void PrintWarnings(const std::vector<std::string>& warnings);

void AddNewVerb(CLI::App& app, VerbContext& context);
void AddExportVerb(CLI::App& app, VerbContext& context);
void AddImportVerb(CLI::App& app, VerbContext& context);
void AddPublishVerb(CLI::App& app, VerbContext& context);
void AddPreviewVerb(CLI::App& app, VerbContext& context);
void AddTextVerb(CLI::App& app, VerbContext& context);
void AddPropertiesVerb(CLI::App& app, VerbContext& context);
void AddEditVerb(CLI::App& app, VerbContext& context);
void AddCheckVerb(CLI::App& app, VerbContext& context);
