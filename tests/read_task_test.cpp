#include "read_task.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "string_source.hpp"

namespace dovu {
namespace {

TaskResult read(const std::string& text) {
    test_support::StringSource source(text, 3);
    TextReader reader(source);
    return read_task(reader);
}

std::string error_of(const std::string& text) {
    const TaskResult result = read(text);
    const auto* error = std::get_if<TaskError>(&result);
    return error ? error->message : "no error";
}

TEST(ReadTask, LineBreaksCarryNoMeaningAndTheRestIsNotRead) {
    for (const std::string text : {
             "3 2\n1 2 5\n2 3 -1\n",
             "3 2 1 2 5 2 3 -1",
             "+3\t+2\r\n1\n2\n+5 2 3\n-1 junk that is never read \x01\xff",
         }) {
        const TaskResult result = read(text);
        ASSERT_TRUE(std::holds_alternative<Task>(result)) << error_of(text);
        const Task& task = std::get<Task>(result);
        EXPECT_EQ(task.N(), 3);
        ASSERT_EQ(task.M(), 2u);
        EXPECT_EQ(task.constraints()[0].a, 1);
        EXPECT_EQ(task.constraints()[0].b, 2);
        EXPECT_EQ(task.constraints()[0].c, 5);
        EXPECT_EQ(task.constraints()[1].a, 2);
        EXPECT_EQ(task.constraints()[1].b, 3);
        EXPECT_EQ(task.constraints()[1].c, -1);
        EXPECT_EQ(task.stored_variables(), 3);
    }
}

TEST(ReadTask, TakesAnyNumberOfLeadingZeros) {
    const std::string zeros(1000, '0');
    const std::string text = "0003 " + zeros + "1 +" + zeros + "1 " + zeros + "2 -" + zeros;
    const TaskResult result = read(text);
    ASSERT_TRUE(std::holds_alternative<Task>(result)) << error_of(text);
    const Task& task = std::get<Task>(result);
    EXPECT_EQ(task.N(), 3);
    ASSERT_EQ(task.M(), 1u);
    EXPECT_EQ(task.constraints()[0].a, 1);
    EXPECT_EQ(task.constraints()[0].b, 2);
    EXPECT_EQ(task.constraints()[0].c, 0);
    EXPECT_EQ(error_of("3 1 1 " + zeros + "7 0"), "constraint 1: variable 07 is outside 1..3");
}

TEST(ReadTask, AcceptsEdgeTasks) {
    const TaskResult empty = read("1000 0");
    ASSERT_TRUE(std::holds_alternative<Task>(empty));
    EXPECT_EQ(std::get<Task>(empty).M(), 0u);
    EXPECT_EQ(std::get<Task>(empty).stored_variables(), 0);

    const TaskResult extremes = read("2147483647 2  1 1 -2147483648  2147483647 1 2147483647");
    ASSERT_TRUE(std::holds_alternative<Task>(extremes));
    EXPECT_EQ(std::get<Task>(extremes).constraints()[0].c, -2147483648);
    EXPECT_EQ(std::get<Task>(extremes).constraints()[1].c, 2147483647);
    EXPECT_EQ(std::get<Task>(extremes).stored_as(2147483647), 2);
}

TEST(ReadTask, StoresSparselyNumberedVariablesDensely) {
    const TaskResult result = read("2000000000 2  1 2000000000 5  2000000000 7 -1");
    ASSERT_TRUE(std::holds_alternative<Task>(result));
    const Task& task = std::get<Task>(result);
    EXPECT_EQ(task.N(), 2000000000);
    EXPECT_EQ(task.stored_variables(), 3);
    EXPECT_EQ(task.number_of(1), 1);
    EXPECT_EQ(task.number_of(2), 7);
    EXPECT_EQ(task.number_of(3), 2000000000);
    EXPECT_EQ(task.constraints()[0].a, 1);
    EXPECT_EQ(task.constraints()[0].b, 3);
    EXPECT_EQ(task.constraints()[1].a, 3);
    EXPECT_EQ(task.constraints()[1].b, 2);
    EXPECT_EQ(task.stored_as(7), 2);
    EXPECT_EQ(task.stored_as(8), 0);
    EXPECT_EQ(task.stored_as(2000000000), 3);
}

TEST(ReadTask, NamesWhatIsWrongAndWhere) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "N: expected an integer, found the end of the file"},
        {"abc 1", "N: expected an integer, found \"abc\""},
        {"0 0", "N: 0 is outside 1..2147483647"},
        {"-4 0", "N: -4 is outside 1..2147483647"},
        {"2147483648 0", "N: 2147483648 is outside 1..2147483647"},
        {"3", "M: expected an integer, found the end of the file"},
        {"3 -1", "M: -1 is outside 0..2147483647"},
        {"3 2.5", "M: expected an integer, found \"2.5\""},
        {"5 3 1 2 3 4 5 6 2 7 0", "constraint 3: variable 7 is outside 1..5"},
        {"3 1 0 1 1", "constraint 1: variable 0 is outside 1..3"},
        {"3 2 1 2 5 2 3", "constraint 2: expected an integer, found the end of the file"},
        {"3 2 1 2 5\x1a 2 3 4", "constraint 2: expected an integer, found the end of the file"},
        {"3 1 1 x 5", "constraint 1: expected an integer, found \"x\""},
        {"3 1 1 2 2147483648", "constraint 1: bound 2147483648 is outside 32 bits"},
        {"3 1 1 2 -2147483649", "constraint 1: bound -2147483649 is outside 32 bits"},
        {"3 1 1 2 99999999999999999999",
         "constraint 1: bound 99999999999999999999 is outside 32 bits"},
        {"3 1 99999999999999999999 2 0",
         "constraint 1: variable 99999999999999999999 is outside 1..3"},
        {"3 1 1 2 " + std::string(100, '9'),
         "constraint 1: found a token too long to be a number: \"" + std::string(30, '9') +
             "\"..."},
        {"3 1 1 2 \x1b[31m", "constraint 1: expected an integer, found \"\\x1b[31m\""},
        {"2000000000 2000000000 1 2 3",
         "constraint 2: expected an integer, found the end of the file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(error_of(c.text), c.error) << c.text;
    }
}

// Plain numbers well inside the buffer take a shorter path than the rest. Each token, put
// in each place of a constraint among plain ones, must be read as the rules say: its value
// where it is an integer in that place's range, else an error naming that constraint.
TEST(ReadTask, ReadsEveryTokenByTheSameRulesAmongPlainNumbers) {
    const struct {
        std::string text;
        std::optional<std::int64_t> value;  // none where it is no integer in 64 bits
    } tokens[] = {
        {"7", 7},
        {"007", 7},
        {"+5", 5},
        {"-0", 0},
        {"+0", 0},
        {"1000", 1000},
        {"1001", 1001},
        {"0", 0},
        {"-1", -1},
        {"-2147483648", -2147483648},
        {"2147483647", 2147483647},
        {"2147483648", 2147483648},
        {"-2147483649", -2147483649},
        {"123456789012345", 123456789012345},
        {"1234567890123456", 1234567890123456},
        {"99999999999999999999", std::nullopt},
        {std::string(70, '1'), std::nullopt},
        {"5x", std::nullopt},
        {"5-", std::nullopt},
        {"--5", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"\x01", std::nullopt},
        {"\x1a", std::nullopt},
    };
    const std::string separators[] = {" ", "\n", "\t", "\v", "\f", "\r\n", "   \n\n "};
    std::string plain;
    for (int k = 1; k <= 40; ++k) {
        for (const int number : {k, 1001 - k, k * 7919 - 150000}) {
            plain += std::to_string(number);
            plain += number == k * 7919 - 150000 ? '\n' : ' ';
        }
    }
    for (const auto& token : tokens) {
        for (int place = 0; place < 3; ++place) {
            const std::int64_t low = place < 2 ? 1 : std::numeric_limits<std::int32_t>::min();
            const std::int64_t high = place < 2 ? 1000 : std::numeric_limits<std::int32_t>::max();
            const bool valid = token.value && *token.value >= low && *token.value <= high;
            for (const std::string& separator : separators) {
                std::string text = "1000 81\n";
                text += plain;
                for (int i = 0; i < 3; ++i) {
                    text += i == place ? token.text : std::to_string(3 + i);
                    text += separator;
                }
                text += plain;
                test_support::StringSource source(text);
                TextReader reader(source);
                const TaskResult result = read_task(reader);
                SCOPED_TRACE("token " + token.text + " in place " + std::to_string(place));
                if (!valid) {
                    ASSERT_TRUE(std::holds_alternative<TaskError>(result));
                    EXPECT_EQ(std::get<TaskError>(result).message.rfind("constraint 41: ", 0), 0u)
                        << std::get<TaskError>(result).message;
                    continue;
                }
                ASSERT_TRUE(std::holds_alternative<Task>(result));
                const Task& task = std::get<Task>(result);
                ASSERT_EQ(task.M(), 81u);
                const Constraint read = task.constraints()[40];
                const std::int64_t values[] = {task.number_of(read.a), task.number_of(read.b),
                                               read.c};
                EXPECT_EQ(values[place], *token.value);
            }
        }
    }
}

TEST(ReadTask, ReportsAReadError) {
    test_support::StringSource source("3 2 1 2 5", 1 << 20, test_support::io_error);
    TextReader reader(source);
    const TaskResult result = read_task(reader);
    ASSERT_TRUE(std::holds_alternative<TaskError>(result));
    EXPECT_EQ(std::get<TaskError>(result).message, "constraint 2: cannot be read");
}

}  // namespace
}  // namespace dovu
