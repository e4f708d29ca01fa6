#include "package_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "problem_yaml.hpp"
#include "program_sources.hpp"
#include "statement.hpp"
#include "test_families.hpp"
#include "test_plan.hpp"
#include "uuid.hpp"

namespace dovu {
namespace {

std::set<std::string_view> names_of(
    const std::variant<std::vector<SourceFile>, std::string>& sources) {
    std::set<std::string_view> names;
    for (const SourceFile& source : std::get<std::vector<SourceFile>>(sources)) {
        names.insert(source.name);
    }
    return names;
}

TEST(FlatSources, FollowTheIncludesAndTheSourcesOfHeaders) {
    const EmbeddedFile files[] = {
        {"src/app/main.cpp",
         "#include <cstdio>\n#include \"tool.hpp\"\n  #  include \"local.hpp\"\n"},
        {"src/app/local.hpp", "#pragma once\n"},
        {"src/lib/tool.hpp", "#pragma once\n#include \"base.hpp\"\n"},
        {"src/lib/tool.cpp", "#include \"tool.hpp\"\n"},
        {"src/base/base.hpp", "#pragma once\n"},
        {"src/other/local.hpp", "// not this one: the header beside the includer comes first\n"},
        {"src/unused/unused.cpp", ""},
    };
    EXPECT_EQ(
        names_of(flat_sources(files, "src/app/main.cpp")),
        (std::set<std::string_view>{"main.cpp", "local.hpp", "tool.hpp", "tool.cpp", "base.hpp"}));
    const auto sources = std::get<std::vector<SourceFile>>(flat_sources(files, "src/app/main.cpp"));
    EXPECT_TRUE(std::any_of(sources.begin(), sources.end(), [](const SourceFile& source) {
        return source.name == "local.hpp" && source.text == "#pragma once\n";
    }));
}

// Each file after what it includes, so that one file of them all compiles; in it the headers
// come first and lose their #pragma once, and no file keeps an #include "...".
TEST(SingleSource, EachFileAfterWhatItIncludes) {
    const EmbeddedFile files[] = {
        {"src/main.cpp", "#include \"b.hpp\"\n#include <cstdio>\nint main() {}\n"},
        {"src/b.hpp", "#pragma once\n#include \"a.hpp\"\nint b();\n"},
        {"src/b.cpp", "#include \"b.hpp\"\nint b() { return a; }\n"},
        {"src/a.hpp", "  #  pragma once\n#include <vector>\ninline int a = 1;"},
    };
    const auto sources = std::get<std::vector<SourceFile>>(flat_sources(files, "src/main.cpp"));
    std::vector<std::string_view> order;
    for (const SourceFile& source : sources) {
        order.push_back(source.name);
    }
    EXPECT_EQ(order, (std::vector<std::string_view>{"a.hpp", "b.hpp", "b.cpp", "main.cpp"}));
    EXPECT_EQ(single_source(sources),
              "// Written by dovu-package from the sources of the dovu checker.\n"
              "// a.hpp\n#include <vector>\ninline int a = 1;\n"
              "// b.hpp\nint b();\n"
              "// b.cpp\nint b() { return a; }\n"
              "// main.cpp\n#include <cstdio>\nint main() {}\n");
}

TEST(FlatSources, SayWhatIsMissingOrAmbiguous) {
    const EmbeddedFile missing[] = {{"src/main.cpp", "#include \"gone.hpp\"\n"}};
    EXPECT_EQ(std::get<std::string>(flat_sources(missing, "src/main.cpp")),
              "src/main.cpp: \"gone.hpp\" not found");
    const EmbeddedFile ambiguous[] = {
        {"src/main.cpp", "#include \"x.hpp\"\n"}, {"src/a/x.hpp", ""}, {"src/b/x.hpp", ""}};
    EXPECT_EQ(std::get<std::string>(flat_sources(ambiguous, "src/main.cpp")),
              "src/main.cpp: \"x.hpp\" is both src/a/x.hpp and src/b/x.hpp");
    const EmbeddedFile clash[] = {{"src/main.cpp", "#include \"a/x.hpp\"\n#include \"b/x.hpp\"\n"},
                                  {"src/a/x.hpp", ""},
                                  {"src/b/x.hpp", ""}};
    EXPECT_EQ(std::get<std::string>(flat_sources(clash, "src/main.cpp")),
              "two files named x.hpp would lie side by side");
    EXPECT_EQ(std::get<std::string>(flat_sources(missing, "src/none.cpp")),
              "src/none.cpp not found");
}

// Each version of the format gets every part at its own place, and nothing of the jury's
// tools.
TEST(PackageFiles, HoldTheValidatorsSourcesAndNothingOfTheJurysTools) {
    const struct {
        PackageFormat format;
        std::string output_validator;
        const char* statement;
        const char* test_group;
    } layouts[] = {
        {PackageFormat::legacy, "output_validators/dovu/", "problem_statement/problem.en.tex",
         "data/testdata.yaml"},
        {PackageFormat::v2025_09, "output_validator/", "statement/problem.en.tex",
         "data/test_group.yaml"},
    };
    for (const auto& [format, output_validator, statement, test_group] : layouts) {
        SCOPED_TRACE(statement);
        PackageSettings settings;
        settings.format = format;
        const auto files = std::get<std::vector<PackageFile>>(
            package_files(embedded_files(), settings, "a-uuid", true));
        std::map<std::string, bool> executable;
        for (const PackageFile& file : files) {
            EXPECT_TRUE(executable.emplace(file.path, file.executable).second) << file.path;
        }
        for (const std::string& path :
             {std::string("problem.yaml"), std::string(statement), std::string(test_group),
              std::string("submissions/accepted/bellman_ford_queue.cpp"),
              std::string("submissions/wrong_answer/values_in_32_bits.cpp"),
              std::string("submissions/wrong_answer/always_no_solution.cpp"),
              std::string("input_validators/dovu/validate_main.cpp"),
              output_validator + "icpc_main.cpp"}) {
            EXPECT_EQ(executable.count(path), 1u) << path;
            EXPECT_FALSE(executable[path]) << path;
        }
        EXPECT_TRUE(executable["input_validators/dovu/build"]);
        EXPECT_TRUE(executable[output_validator + "build"]);
        // One source each, which holds what the program needs and nothing of the rest.
        for (const auto& [folder, holds, lacks] :
             {std::tuple{std::string("input_validators/dovu/"), "class StrictTaskReader",
                         "Feasibility decide_feasibility"},
              std::tuple{output_validator, "Feasibility decide_feasibility",
                         "SolveOutcome solve"}}) {
            int sources = 0;
            for (const PackageFile& file : files) {
                if (file.path.starts_with(folder) && file.path != folder + "build") {
                    ++sources;
                    EXPECT_NE(file.text.find(holds), std::string::npos) << file.path;
                    EXPECT_EQ(file.text.find(lacks), std::string::npos) << file.path;
                    EXPECT_EQ(file.text.find("#include \""), std::string::npos) << file.path;
                }
            }
            EXPECT_EQ(sources, 1) << folder;
        }
        EXPECT_EQ(executable.size(), files.size());
    }
}

TEST(PackageSettings, TakeWhatTheToolsTakeWithoutComplaint) {
    const struct {
        std::optional<std::string> license;
        std::optional<std::string> rights_owner;
        std::optional<std::string> fault;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {"cc by-sa", "The jury of \"dovu\", \\ Zürich", std::nullopt},
        {"public domain", std::nullopt, std::nullopt},
        {"unknown", "The jury", std::nullopt},
        {std::nullopt, "The jury", std::nullopt},
        {"CC BY", "The jury",
         "the license must be one of: unknown, public domain, cc0, cc by, cc by-sa, educational, "
         "permission"},
        {"cc by", std::nullopt, "the license cc by needs a rights owner"},
        {"public domain", "The jury", "a problem in the public domain has no rights owner"},
        {"cc0", "", "the rights owner must be one line of printable text"},
        {"cc0", "The jury\nand more", "the rights owner must be one line of printable text"},
    };
    for (const auto& [license, rights_owner, fault] : cases) {
        SCOPED_TRACE(license.value_or("(none)") + " / " + rights_owner.value_or("(none)"));
        PackageSettings settings;
        settings.license = license;
        settings.rights_owner = rights_owner;
        EXPECT_EQ(settings_fault(settings), fault);
    }
    const char* time_fault = "the time limit must be a whole number of seconds, 1 to 3600";
    for (const auto& [seconds, fault] :
         {std::pair{1, std::optional<std::string>()}, std::pair{3600, std::optional<std::string>()},
          std::pair{0, std::optional<std::string>(time_fault)},
          std::pair{3601, std::optional<std::string>(time_fault)}}) {
        PackageSettings settings;
        settings.time_limit_seconds = seconds;
        EXPECT_EQ(settings_fault(settings), fault) << seconds;
    }
}

// The time limit where each reads it: DOMjudge and BAPCtools read a legacy package's from
// .timelimit, which problemtools allows beside a problem.yaml that may not hold one; the
// later format holds it in problem.yaml.
TEST(PackageFiles, StateTheTimeLimitWhereEachFormatReadsIt) {
    for (const PackageFormat format : {PackageFormat::legacy, PackageFormat::v2025_09}) {
        PackageSettings settings;
        settings.format = format;
        settings.time_limit_seconds = 3;
        const auto files = std::get<std::vector<PackageFile>>(
            package_files(embedded_files(), settings, "a-uuid", true));
        const auto at = [&files](std::string_view path) {
            return std::find_if(files.begin(), files.end(),
                                [&](const PackageFile& file) { return file.path == path; });
        };
        const bool legacy = format == PackageFormat::legacy;
        ASSERT_EQ(at(".timelimit") != files.end(), legacy);
        if (legacy) {
            EXPECT_EQ(at(".timelimit")->text, "3\n");
        }
        EXPECT_EQ(at("problem.yaml")->text.find("limits:\n  time_limit: 3\n") != std::string::npos,
                  !legacy);
    }
}

// What YAML reads back from the double-quoted string is the text as given.
TEST(ProblemYaml, QuotesTheRightsOwner) {
    PackageSettings settings;
    settings.license = "cc0";
    settings.rights_owner = R"(A "B" \ C)";
    const std::string yaml = problem_yaml(settings, "a-uuid");
    EXPECT_NE(yaml.find(R"(rights_owner: "A \"B\" \\ C")"), std::string::npos) << yaml;
}

TEST(Uuid, KeepsTheRandomBitsAndSetsVersion4AndTheVariant) {
    std::array<std::uint8_t, 16> ones;
    ones.fill(0xff);
    EXPECT_EQ(uuid_v4(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    EXPECT_EQ(uuid_v4({}), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(uuid_v4({0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0x01, 0x23, 0x45, 0x67, 0x89,
                       0xab, 0xcd, 0xef}),
              "01234567-89ab-4def-8123-456789abcdef");
}

InputLimits limits_of(std::int64_t max_n, std::int64_t max_m, std::int64_t max_abs_c) {
    InputLimits limits;
    limits.max_n = max_n;
    limits.max_m = max_m;
    limits.min_c = -max_abs_c;
    limits.max_c = std::min<std::int64_t>(max_abs_c, std::numeric_limits<std::int32_t>::max());
    return limits;
}

// Every test keeps to the limits, at the largest size they allow, however narrow the
// bounds: a family's lengths are cut to them.
TEST(TestPlan, DrawsEveryFamilyWithinTheLimitsAtTheirSize) {
    for (const InputLimits& limits :
         {default_package_limits(), limits_of(1000, 4999, 32768), limits_of(1000, 4999, 1000),
          limits_of(200, 900, std::int64_t{1} << 31)}) {
        SCOPED_TRACE(std::to_string(limits.max_n) + " " + std::to_string(limits.max_c));
        std::set<std::string> planned;
        int samples = 0;
        for (const PlannedTest& test : test_plan(limits)) {
            SCOPED_TRACE(test.stem);
            const std::optional<std::string> text = draw_test(test);
            ASSERT_TRUE(text.has_value());
            StrictTaskReader reader(test.within);
            reader.read(*text);
            EXPECT_EQ(reader.finish(), std::nullopt);
            if (test.stem.starts_with("data/sample/")) {
                ++samples;
                EXPECT_LE(std::stoll(*text), 4);
                continue;
            }
            EXPECT_TRUE(test.stem.starts_with("data/secret/"));
            EXPECT_TRUE(test.stem.ends_with(test.family->name));
            // Shapes such as a square grid take what of N they can fill.
            if (test.family->name != "no-constraints") {
                EXPECT_GE(std::stoll(*text), limits.max_n - limits.max_n / 10);
            }
            planned.insert(std::string(test.family->name));
        }
        EXPECT_EQ(samples, 2);
        EXPECT_EQ(planned.size(), generate::test_families().size());
    }
}

// Limits beyond the benchmark's largest size are stated, but no test is drawn larger.
TEST(TestPlan, DrawsNoTestBeyondTheLargestSize) {
    const InputLimits wide = limits_of(2147483647, 2147483647, std::int64_t{1} << 31);
    const std::vector<PlannedTest> plan = test_plan(wide);
    const auto chain = std::find_if(plan.begin(), plan.end(), [](const PlannedTest& test) {
        return test.stem.ends_with("-beyond-16-bits");
    });
    ASSERT_NE(chain, plan.end());
    const std::optional<std::string> text = draw_test(*chain);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->starts_with(std::to_string(largest_drawn.N) + " " +
                                  std::to_string(largest_drawn.M) + "\n"));
}

// The statement, the validator's flags and the tests cannot disagree: all come from the
// same limits, and the flags name only what differs from the validator's own.
TEST(PackageFiles, StateTheLimitsTheyAreGiven) {
    const struct {
        InputLimits limits;
        std::vector<std::string> flags;
        const char* statement;
    } cases[] = {
        {default_package_limits(),
         {"--max-abs-c", "2147483648"},
         "\\newcommand{\\maxN}{1000}\n\\newcommand{\\maxM}{4999}\n"
         "\\newcommand{\\minC}{-2147483648}\n\\newcommand{\\maxC}{2147483647}\n"},
        {limits_of(1000, 4999, 32768),
         {"--max-abs-c", "32768"},
         "\\newcommand{\\maxN}{1000}\n\\newcommand{\\maxM}{4999}\n"
         "\\newcommand{\\minC}{-32768}\n\\newcommand{\\maxC}{32768}\n"},
        {InputLimits{}, {}, "\\newcommand{\\minC}{-32768}\n\\newcommand{\\maxC}{32767}\n"},
        {limits_of(100000, 1000000, 1000),
         {"--max-n", "100000", "--max-m", "1000000", "--max-abs-c", "1000"},
         "\\newcommand{\\maxN}{100000}\n\\newcommand{\\maxM}{1000000}\n"},
    };
    for (const auto& [limits, flags, statement] : cases) {
        SCOPED_TRACE(statement);
        EXPECT_EQ(input_validator_flags(limits), flags);
        PackageSettings settings;
        settings.limits = limits;
        const auto files = std::get<std::vector<PackageFile>>(
            package_files(embedded_files(), settings, "a-uuid", false));
        const auto at = [&files](std::string_view path) {
            return std::find_if(files.begin(), files.end(),
                                [&](const PackageFile& file) { return file.path == path; });
        };
        ASSERT_NE(at("problem_statement/problem.en.tex"), files.end());
        EXPECT_NE(at("problem_statement/problem.en.tex")->text.find(statement), std::string::npos);
        std::string line = "input_validator_flags:";
        for (const std::string& flag : flags) {
            line += " " + flag;
        }
        const std::string& test_group = at("data/testdata.yaml")->text;
        EXPECT_EQ(test_group.find(flags.empty() ? "input_validator_flags" : line + "\n") !=
                      std::string::npos,
                  !flags.empty());
        EXPECT_EQ(at("submissions/wrong_answer/values_in_32_bits.cpp"), files.end());
        EXPECT_NE(at("submissions/wrong_answer/always_no_solution.cpp"), files.end());
    }
}

// The HTML statement is the LaTeX one's text with its limits, no LaTeX left in it.
TEST(StatementHtml, SaysWhatTheLatexSaysWithTheSameLimits) {
    const std::string html = statement_html(limits_of(500, 2000, 32768));
    for (const char leftover : {'\\', '$', '{', '}'}) {
        EXPECT_EQ(html.find(leftover), std::string::npos) << leftover;
    }
    for (const char* said :
         {"<h2>Input</h2>", "<h2>Output</h2>", "1 &le; <i>N</i> &le; 500",
          "0 &le; <i>M</i> &le; 2000", "&minus;32768 &le; <i>c</i> &le; 32768",
          "<i>x</i><sub>a</sub> &minus; <i>x</i><sub>b</sub> &le; <i>c</i>",
          "<code>NO SOLUTION</code>", "&minus;9223372036854775808 and 9223372036854775807",
          "Differences are computed exactly."}) {
        EXPECT_NE(html.find(said), std::string::npos) << said;
    }
    EXPECT_EQ(html.find("<p></p>"), std::string::npos);
}

}  // namespace
}  // namespace dovu
