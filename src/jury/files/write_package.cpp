#include "write_package.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <system_error>
#include <unordered_set>
#include <variant>

#include "embedded_files.hpp"
#include "package_files.hpp"
#include "program_sources.hpp"
#include "test_plan.hpp"
#include "uuid.hpp"
#include "write_output.hpp"
#include "write_test.hpp"

namespace dovu {
namespace {

namespace fs = std::filesystem;

std::string make_folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return error ? "cannot make " + folder.string() + ": " + error.message() : "";
}

std::string write_files(const fs::path& dir, const std::vector<PackageFile>& files) {
    for (const PackageFile& file : files) {
        const fs::path path = dir / file.path;
        std::string error = make_folder(path.parent_path());
        if (error.empty()) {
            error = write_file(path.string(), file.text);
        }
        std::error_code ignored;
        if (error.empty() && file.executable) {
            fs::permissions(path,
                            fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                            fs::perm_options::add, ignored);
        }
        if (!error.empty()) {
            return error;
        }
    }
    return "";
}

// Writes `test` as `family` draws it; nothing where that family has no test of its kind
// within the limits. A test whose lengths were cut to the limits is left out where that
// changed whether it has a solution, as its family's name would then mislead, and where it
// became the very test of an earlier family (`written_texts` holds their hashes), which the
// judges' tools reject.
std::optional<WrittenTest> write_drawn(const fs::path& stem, PlannedTest test,
                                       const generate::TestFamily& family,
                                       std::unordered_set<std::size_t>& written_texts) {
    test.family = &family;
    const std::optional<std::string> text = draw_test(test);
    if (!text || !written_texts.insert(std::hash<std::string>{}(*text)).second) {
        return std::nullopt;
    }
    WrittenTest written = write_test(stem.string(), *text);
    if (written.error.empty() && written.solvable != family.solvable) {
        std::error_code ignored;
        fs::remove(stem.string() + ".in", ignored);
        fs::remove(stem.string() + ".ans", ignored);
        return std::nullopt;
    }
    return written;
}

// Writes the tests of the plan for `limits`, one at a time, since large ones take much
// memory; why it could not, or nothing, and whether some answer needs more than 32 bits.
WrittenTest write_tests(const fs::path& dir, const InputLimits& limits) {
    WrittenTest all;
    bool secret = false;
    std::unordered_set<std::size_t> written_texts;
    for (const PlannedTest& test : test_plan(limits)) {
        const fs::path stem = dir / test.stem;
        if (std::string error = make_folder(stem.parent_path()); !error.empty()) {
            return {error};
        }
        std::optional<WrittenTest> written = write_drawn(stem, test, *test.family, written_texts);
        if (!written && test.otherwise != nullptr) {
            written = write_drawn(stem, test, *test.otherwise, written_texts);
        }
        if (written && !written->error.empty()) {
            return *written;
        }
        secret = secret || (written && test.stem.starts_with("data/secret/"));
        all.answer_beyond_32_bits =
            all.answer_beyond_32_bits || (written && written->answer_beyond_32_bits);
    }
    if (!secret) {
        return {"no family has a test within these limits"};
    }
    return all;
}

// A uuid no other package shares, or nothing when the system has no source of randomness.
std::optional<std::string> random_uuid() {
    try {
        std::random_device device;
        std::array<std::uint8_t, 16> bytes;
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(device());
        }
        return uuid_v4(bytes);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool holds_anything(const std::string& dir) {
    std::error_code error;
    return fs::exists(dir, error) && !fs::is_empty(dir, error);
}

// Writes the program whose main file is `main` as one source into `file`, which must not
// exist, after `adapt` has changed its text; why it could not, or nothing.
template <typename Adapt>
std::string write_single_source(std::string_view main, const std::string& file, Adapt adapt) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(file, error))) {
        return file + " exists already";
    }
    const auto sources = flat_sources(embedded_files(), main);
    if (const auto* missing = std::get_if<std::string>(&sources)) {
        return *missing;
    }
    std::string text = single_source(std::get<std::vector<SourceFile>>(sources));
    if (!adapt(text)) {
        return std::string(main) + ": no place for the limits to write into it";
    }
    return write_file(file, text);
}

}  // namespace

std::string write_package(const std::string& dir, const PackageSettings& settings) {
    if (holds_anything(dir)) {
        return dir + " is not empty";
    }
    const std::optional<std::string> uuid = random_uuid();
    if (!uuid) {
        return "no source of random numbers for the uuid";
    }
    // The tests first, for what they need decides which submissions the package holds.
    const WrittenTest tests = write_tests(dir, settings.limits);
    if (!tests.error.empty()) {
        return tests.error;
    }
    const auto files =
        package_files(embedded_files(), settings, *uuid, tests.answer_beyond_32_bits);
    if (const auto* missing = std::get_if<std::string>(&files)) {
        return *missing;
    }
    return write_files(dir, std::get<std::vector<PackageFile>>(files));
}

std::string write_package_folder(std::string_view folder, const std::string& dir) {
    if (holds_anything(dir)) {
        return dir + " is not empty";
    }
    // The parts are found by their folders in the legacy layout; they hold the same in both,
    // and none of them names the uuid.
    const auto files = package_files(embedded_files(), PackageSettings{}, "", true);
    if (const auto* missing = std::get_if<std::string>(&files)) {
        return *missing;
    }
    std::vector<PackageFile> in_folder;
    for (const PackageFile& file : std::get<std::vector<PackageFile>>(files)) {
        if (file.path.starts_with(folder)) {
            in_folder.push_back({file.path.substr(folder.size()), file.text, file.executable});
        }
    }
    return write_files(dir, in_folder);
}

std::string write_single_source(std::string_view main, const std::string& file) {
    return write_single_source(main, file, [](std::string&) { return true; });
}

std::string write_testlib_validator(const std::string& file,
                                    const std::vector<std::string>& limits) {
    return write_single_source(
        "src/jury/testlib_validator_main.cpp", file, [&limits](std::string& text) {
            const std::string none = "written_limits{};";
            const std::size_t at = text.find(none);
            if (at == std::string::npos) {
                return false;
            }
            std::string written = "written_limits{";
            for (const std::string& option : limits) {
                written += (&option == &limits.front() ? "\"" : ", \"") + option + "\"";
            }
            text.replace(at, none.size(), written + "};");
            return true;
        });
}

}  // namespace dovu
