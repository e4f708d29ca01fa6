// dovu-package DIR [--format icpc|2025-09] [--license LICENSE] [--rights-owner OWNER]
//              [--max-n N] [--max-m M] [--max-abs-c C] [--time-limit SECONDS]
// dovu-package --input-validator DIR | --output-validator DIR | --submissions DIR
// dovu-package --testlib-checker FILE | --testlib-generator FILE
// dovu-package --testlib-validator FILE [--max-n N] [--max-m M] [--max-abs-c C]
// dovu-package --help | --version
//
// Writes a complete problem package for this task into DIR, which must be missing or
// empty, in the ICPC problem package format (Kattis, DOMjudge, BAPCtools): problem.yaml
// with a fresh uuid and custom validation, the statement in LaTeX, the sample and secret
// tests of the plan with their jury answers, the input and output validators as one
// source file each that the judge system builds, a reference solution and two wrong ones. --format
// 2025-09 lays it out in that version of the format, which BAPCtools reads; by default it is
// the legacy version. --license (one the format knows) and --rights-owner fill in the two
// fields the setter chooses. The limits options, as dovu-validate takes them, set the limits of
// the contest, and the statement, the input validator's flags, the tests and the submissions
// follow from them; by default they are the contest's N and M and the 32 bits of bounds the
// checker reads. --time-limit gives the time limit in whole seconds, 1 by default, where
// each format and DOMjudge read it. For a package made some other way, the options write one part
// of it into DIR: a validator as one source file beside the script that builds it, or
// the submissions' folders. --testlib-checker, --testlib-validator and --testlib-generator
// write checker-testlib, validator-testlib and generator-testlib as one source file each
// that a bare `g++ -O2 FILE` builds, for the systems that compile a single file a program.
// The validator's limits options, as dovu-validate takes them, are written into its file,
// since Polygon runs a validator with none.
//
// Exit status: 0 when it was written; 1 when it could not be; 2 on bad arguments.

#include <algorithm>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "limit_options.hpp"
#include "package_settings.hpp"
#include "standard_streams.hpp"
#include "usage.hpp"
#include "usage_error.hpp"
#include "version.hpp"
#include "write_package.hpp"

namespace {

constexpr const char* usage =
    "Usage: dovu-package DIR [OPTION]...\n"
    "  or:  dovu-package --input-validator DIR | --output-validator DIR | --submissions DIR\n"
    "  or:  dovu-package --testlib-checker FILE | --testlib-generator FILE\n"
    "  or:  dovu-package --testlib-validator FILE [--max-n N] [--max-m M] [--max-abs-c C]\n"
    "Writes a complete problem package for the task into DIR, which must be missing or\n"
    "empty, in the ICPC problem package format (Kattis, DOMjudge, BAPCtools): problem.yaml,\n"
    "the statement, the tests with their jury answers, the input and output validators as\n"
    "one source each, a reference solution and two wrong ones. Or writes one part of a\n"
    "package, or a program as one source file that a bare g++ -O2 FILE builds.\n"
    "\n"
    "Options of a complete package:\n"
    "  --format FORMAT        icpc, the legacy version of the format (the default), or\n"
    "                         2025-09, which BAPCtools reads\n"
    "  --license LICENSE      the package's license, one the format knows\n"
    "  --rights-owner OWNER   who holds the rights to the problem\n"
    "  --max-n N, --max-m M, --max-abs-c C\n"
    "                         the contest's limits, as dovu-validate takes them: the\n"
    "                         statement, the validator's flags, the tests and the\n"
    "                         submissions follow from them (by default N <= 1000,\n"
    "                         M <= 4999 and the 32 bits of bounds the checker reads)\n"
    "  --time-limit SECONDS   the time limit in whole seconds, 1 to 3600 (1 by default)\n"
    "\n"
    "Options that write one part:\n"
    "  --input-validator DIR\n"
    "                         dovu-validate as one source file, with build\n"
    "  --output-validator DIR\n"
    "                         checker-icpc as one source file, with build\n"
    "  --submissions DIR      the submissions' folders, accepted/ and wrong_answer/\n"
    "  --testlib-checker FILE\n"
    "                         checker-testlib as one source file\n"
    "  --testlib-generator FILE\n"
    "                         the test generator gen as one source file\n"
    "  --testlib-validator FILE\n"
    "                         the input validator as one source file, with the limits\n"
    "                         options that follow, as dovu-validate takes them, written\n"
    "                         into it\n"
    "  --help                 print this usage and exit\n"
    "  --version              print the release and the commit and exit\n"
    "\n"
    "Exit status:\n"
    "  0 it was written; 1 it could not be; 2 bad arguments.\n";

// Why it could not be written, or nothing; or what is wrong with the arguments.
using Written = std::variant<std::string, dovu::UsageError>;

struct Part {
    std::string_view option;
    std::string_view folder;  // within a complete package
};

struct SingleSource {
    std::string_view option;
    std::string_view main;
};

constexpr SingleSource single_sources[] = {
    {"--testlib-checker", "src/checker/testlib_main.cpp"},
    {"--testlib-generator", "src/jury/testlib_generator_main.cpp"},
};

constexpr Part parts[] = {
    {"--input-validator", "input_validators/dovu/"},
    {"--output-validator", "output_validators/dovu/"},
    {"--submissions", "submissions/"},
};

dovu::UsageError given_twice(std::string_view option) {
    return {std::string(option) + " is given twice", ""};
}

// An option of a complete package: its name, and how its value goes into the settings,
// or what is wrong with the value.
struct PackageOption {
    std::string_view name;
    std::optional<dovu::UsageError> (*take)(const char* value, dovu::PackageSettings& settings);
};

constexpr PackageOption package_options[] = {
    {"--format",
     [](const char* value, dovu::PackageSettings& settings) -> std::optional<dovu::UsageError> {
         const std::optional<dovu::PackageFormat> format = dovu::package_format_named(value);
         if (!format) {
             return dovu::bad_value("--format", value, "icpc or 2025-09");
         }
         settings.format = *format;
         return std::nullopt;
     }},
    {"--license",
     [](const char* value, dovu::PackageSettings& settings) -> std::optional<dovu::UsageError> {
         settings.license = value;
         return std::nullopt;
     }},
    {"--rights-owner",
     [](const char* value, dovu::PackageSettings& settings) -> std::optional<dovu::UsageError> {
         settings.rights_owner = value;
         return std::nullopt;
     }},
    {"--max-n",
     [](const char* value, dovu::PackageSettings& settings) {
         return dovu::take_limit_option("--max-n", value, settings.limits);
     }},
    {"--max-m",
     [](const char* value, dovu::PackageSettings& settings) {
         return dovu::take_limit_option("--max-m", value, settings.limits);
     }},
    {"--max-abs-c",
     [](const char* value, dovu::PackageSettings& settings) {
         return dovu::take_limit_option("--max-abs-c", value, settings.limits);
     }},
    {"--time-limit",
     [](const char* value, dovu::PackageSettings& settings) -> std::optional<dovu::UsageError> {
         const std::optional<int> seconds = dovu::whole_number<int>(value);
         if (!seconds) {
             return dovu::bad_value("--time-limit", value, "a whole number of seconds");
         }
         settings.time_limit_seconds = *seconds;
         return std::nullopt;
     }},
};

const PackageOption* package_option_named(std::string_view name) {
    for (const PackageOption& option : package_options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// The settings of a complete package from the options after DIR, each given at most once.
std::variant<dovu::PackageSettings, dovu::UsageError> package_settings(int argc, char** argv) {
    dovu::PackageSettings settings;
    std::vector<std::string_view> given;
    for (int i = 2; i < argc; i += 2) {
        const std::string_view name = argv[i];
        const PackageOption* option = package_option_named(name);
        if (option == nullptr) {
            return name.substr(0, 2) == "--" ? dovu::unknown_option(name)
                                             : dovu::unexpected_argument(name);
        }
        if (i + 1 == argc) {
            return dovu::missing_value(name);
        }
        if (std::find(given.begin(), given.end(), name) != given.end()) {
            return given_twice(name);
        }
        given.push_back(name);
        if (std::optional<dovu::UsageError> error = option->take(argv[i + 1], settings)) {
            return *error;
        }
    }
    if (const std::optional<std::string> fault = dovu::settings_fault(settings)) {
        return dovu::UsageError{*fault, ""};
    }
    return settings;
}

// --testlib-validator FILE and limits options, checked as dovu-validate checks them.
Written write_testlib_validator(int argc, char** argv) {
    std::vector<std::string> limits;
    dovu::InputLimits checked;
    for (int i = 3; i < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (!dovu::is_limit_option(flag)) {
            return flag.substr(0, 2) == "--" ? dovu::unknown_option(flag)
                                             : dovu::unexpected_argument(flag);
        }
        if (std::find(limits.begin(), limits.end(), flag) != limits.end()) {
            return given_twice(flag);
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (std::optional<dovu::UsageError> error = dovu::take_limit_option(flag, value, checked)) {
            return *error;
        }
        limits.insert(limits.end(), {argv[i], argv[i + 1]});
    }
    return dovu::write_testlib_validator(argv[2], limits);
}

// One part of a package, or one source file, into `path`.
Written write_one_part(std::string_view option, const char* path) {
    for (const auto& [name, main] : single_sources) {
        if (option == name) {
            return path != nullptr ? Written(dovu::write_single_source(main, path))
                                   : dovu::missing_value(option);
        }
    }
    for (const auto& [name, folder] : parts) {
        if (option == name) {
            return path != nullptr ? Written(dovu::write_package_folder(folder, path))
                                   : dovu::missing_value(option);
        }
    }
    return dovu::unknown_option(option);
}

// Writes what the arguments ask for.
Written write(int argc, char** argv) {
    if (argc < 2) {
        return dovu::UsageError{"missing DIR", ""};
    }
    const std::string_view first = argv[1];
    if (first.substr(0, 2) != "--") {
        const auto settings = package_settings(argc, argv);
        if (const auto* error = std::get_if<dovu::UsageError>(&settings)) {
            return *error;
        }
        return dovu::write_package(argv[1], std::get<dovu::PackageSettings>(settings));
    }
    if (package_option_named(first) != nullptr) {
        return dovu::UsageError{"missing DIR before " + std::string(first), ""};
    }
    if (first == "--testlib-validator") {
        return argc > 2 ? write_testlib_validator(argc, argv) : dovu::missing_value(first);
    }
    if (argc > 3) {
        return dovu::unexpected_argument(argv[3]);
    }
    return write_one_part(first, argc == 3 ? argv[2] : nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        std::fprintf(stderr, "dovu-package: cannot open /dev/null onto a closed standard stream\n");
        return 1;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("dovu-package");
    }
    if (dovu::asks_for_help(argc, argv)) {
        return dovu::print_usage(usage);
    }
    try {
        const Written written = write(argc, argv);
        if (const auto* error = std::get_if<dovu::UsageError>(&written)) {
            return dovu::report_usage_error("dovu-package", *error, 2);
        }
        if (const std::string& fault = std::get<std::string>(written); !fault.empty()) {
            std::fprintf(stderr, "dovu-package: %s\n", fault.c_str());
            return 1;
        }
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "dovu-package: out of memory\n");
        return 1;
    }
    return 0;
}
