#include "package_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "problem_yaml.hpp"
#include "program_sources.hpp"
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
        const auto files =
            std::get<std::vector<PackageFile>>(package_files(embedded_files(), settings, "a-uuid"));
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
              std::string("input_validators/dovu/strict_task_reader.cpp"),
              output_validator + "icpc_main.cpp", output_validator + "judge.cpp",
              output_validator + "feasibility.cpp"}) {
            EXPECT_EQ(executable.count(path), 1u) << path;
            EXPECT_FALSE(executable[path]) << path;
        }
        EXPECT_TRUE(executable["input_validators/dovu/build"]);
        EXPECT_TRUE(executable[output_validator + "build"]);
        for (const std::string& path :
             {output_validator + "solve.cpp", output_validator + "cms_main.cpp",
              std::string("input_validators/dovu/judge.cpp")}) {
            EXPECT_EQ(executable.count(path), 0u) << path;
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

TEST(TestPlan, SamplesThenATestOfEveryFamilyAtItsSize) {
    std::set<std::string> planned;
    int samples = 0;
    for (const PlannedTest& test : default_test_plan()) {
        SCOPED_TRACE(test.stem);
        ASSERT_NE(test.family, nullptr);
        EXPECT_TRUE(std::holds_alternative<Task>(test.family->generate(test.size, test.seed)));
        if (test.stem.starts_with("data/sample/")) {
            ++samples;
        } else {
            EXPECT_TRUE(test.stem.starts_with("data/secret/"));
            const std::string_view name = test.family->name;
            EXPECT_EQ(std::string_view(test.stem).substr(test.stem.size() - name.size()), name);
            EXPECT_EQ(test.size.N, test.family->size.N);
            EXPECT_EQ(test.size.M, test.family->size.M);
            planned.insert(std::string(test.family->name));
        }
    }
    EXPECT_GE(samples, 2);
    for (const auto& family : generate::test_families()) {
        EXPECT_EQ(planned.count(std::string(family.name)), 1u) << family.name;
    }
}

}  // namespace
}  // namespace dovu
