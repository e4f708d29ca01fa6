#include "program_sources.hpp"

#include <algorithm>
#include <optional>
#include <set>

namespace dovu {
namespace {

std::string_view folder_of(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? "" : path.substr(0, slash + 1);
}

std::string_view name_of(std::string_view path) {
    return path.substr(folder_of(path).size());
}

// Takes `word` off the start of `line`, after any blanks, if it stands there.
bool take(std::string_view& line, std::string_view word) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!line.starts_with(word)) {
        return false;
    }
    line.remove_prefix(word.size());
    return true;
}

// The name a line includes with #include "...", if it is such a line.
std::optional<std::string_view> included(std::string_view line) {
    if (!take(line, "#") || !take(line, "include") || !take(line, "\"")) {
        return std::nullopt;
    }
    const std::size_t end = line.find('"');
    return end == std::string_view::npos ? std::nullopt : std::optional(line.substr(0, end));
}

bool is_pragma_once(std::string_view line) {
    return take(line, "#") && take(line, "pragma") && take(line, "once") &&
           line.find_first_not_of(" \t") == std::string_view::npos;
}

// Calls `use` with each line of `text`, without its line end.
template <typename Use>
bool each_line(std::string_view text, Use use) {
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (!use(rest.substr(0, end))) {
            return false;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return true;
}

class Program {
public:
    explicit Program(std::span<const EmbeddedFile> files) : files_(files) {}

    // False, with the reason in `error`, when a file it needs is missing or ambiguous.
    bool visit(const EmbeddedFile& file) {
        if (!visited_.insert(file.path).second) {
            return true;
        }
        const std::string_view name = name_of(file.path);
        if (!names_.insert(name).second) {
            error = "two files named " + std::string(name) + " would lie side by side";
            return false;
        }
        const bool all_found = each_line(file.text, [&](std::string_view line) {
            const auto header = included(line);
            return !header || visit_included(*header, file.path);
        });
        if (!all_found) {
            return false;
        }
        sources_.push_back({name, file.text});
        if (file.path.ends_with(".hpp")) {
            const std::string source =
                std::string(file.path.substr(0, file.path.size() - 4)) + ".cpp";
            if (const EmbeddedFile* found = at(source)) {
                return visit(*found);
            }
        }
        return true;
    }

    std::vector<SourceFile> sources() && { return std::move(sources_); }

    std::string error;

private:
    const EmbeddedFile* at(std::string_view path) const {
        const auto it = std::find_if(files_.begin(), files_.end(),
                                     [&](const EmbeddedFile& file) { return file.path == path; });
        return it != files_.end() ? &*it : nullptr;
    }

    bool visit_included(std::string_view header, std::string_view including) {
        if (const EmbeddedFile* beside =
                at(std::string(folder_of(including)) + std::string(header))) {
            return visit(*beside);
        }
        const EmbeddedFile* found = nullptr;
        for (const EmbeddedFile& file : files_) {
            if (name_of(file.path) == header) {
                if (found != nullptr) {
                    error = std::string(including) + ": \"" + std::string(header) + "\" is both " +
                            std::string(found->path) + " and " + std::string(file.path);
                    return false;
                }
                found = &file;
            }
        }
        if (found == nullptr) {
            error = std::string(including) + ": \"" + std::string(header) + "\" not found";
            return false;
        }
        return visit(*found);
    }

    std::span<const EmbeddedFile> files_;
    std::set<std::string_view> visited_;
    std::set<std::string_view> names_;
    std::vector<SourceFile> sources_;
};

}  // namespace

std::variant<std::vector<SourceFile>, std::string> flat_sources(std::span<const EmbeddedFile> files,
                                                                std::string_view main) {
    Program program(files);
    const auto it = std::find_if(files.begin(), files.end(),
                                 [&](const EmbeddedFile& file) { return file.path == main; });
    if (it == files.end()) {
        return std::string(main) + " not found";
    }
    if (!program.visit(*it)) {
        return program.error;
    }
    return std::move(program).sources();
}

std::string single_source(const std::vector<SourceFile>& sources) {
    std::vector<SourceFile> ordered = sources;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const SourceFile& file) { return file.name.ends_with(".hpp"); });
    std::string text = "// Written by dovu-package from the sources of the dovu checker.\n";
    for (const SourceFile& file : ordered) {
        text += "// " + std::string(file.name) + "\n";
        each_line(file.text, [&text](std::string_view line) {
            if (!included(line) && !is_pragma_once(line)) {
                text += line;
                text += '\n';
            }
            return true;
        });
    }
    return text;
}

}  // namespace dovu
