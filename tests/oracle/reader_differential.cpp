#include "reader_differential.hpp"

#include "parse_integer.hpp"
#include "string_source.hpp"
#include "text_reader.hpp"

namespace dovu::oracle {

std::string readers_differ(const std::string& bytes, std::size_t chunk) {
    test_support::StringSource one_pass_source(bytes, chunk);
    test_support::StringSource token_source(bytes, chunk);
    TextReader one_pass(one_pass_source, 0);
    TextReader tokens(token_source, 0);
    for (int k = 1;; ++k) {
        const auto integer = one_pass.next_integer();
        const auto token = tokens.next_token();
        const std::string where = "token " + std::to_string(k) + ": ";
        if (!integer || !token) {
            return integer || token ? where + "one reader ended early" : "";
        }
        if (token->too_long) {
            return "";
        }
        if (integer->token.too_long || integer->token.text != token->text) {
            return where + "texts differ";
        }
        const ParsedInteger parsed = parse_integer(token->text);
        if (integer->status != parsed.status ||
            (parsed.status == IntegerStatus::ok && integer->value != parsed.value)) {
            return where + "values differ for " + std::string(token->text);
        }
    }
}

}  // namespace dovu::oracle
