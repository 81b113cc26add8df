/*
 * Checks how file contents become fields, numbers and records, and which error code a bad field,
 * path or file number gives. Fields are read in turn from a text file, while records are fetched
 * by number from a file opened for records.
 */
#include "platform/data_files.h"

#include <sys/stat.h>

#include "support/rig.h"

namespace tovrik {
namespace {

TEST(TextFiles, SplitIntoFields) {
    const std::pair<std::string, Words> cases[] = {
        {"a,b\nc\r\nd\re", {"a", "b", "c", "d", "e"}},
        {"\xef\xbb\xbfkey\n", {"key"}},
        {"a\x1a,b", {"a"}},
        {"  two words \t,\n\n\n \" b \" ,", {"two words", " b "}},
        {"a,,b, ,c", {"a", "", "b", "", "c"}},
        {" \n", {}},
    };
    for (const auto& [contents, expected] : cases) {
        TextFile file{"test", contents};
        Words fields;
        const auto read_all = [&] {
            // Ends by the error thrown at the end of the file, which error_of turns into its code.
            for (;;) fields.push_back(file.read_text_field());
        };
        EXPECT_EQ(error_of(read_all), ERROR_INPUT_PAST_END_OF_FILE);
        EXPECT_EQ(fields, expected);
    }
}

TEST(TextFiles, HoldNumbersOrSayWhyNot) {
    TextFile file{"test", "+1.5, .25,-2e2,,\"7\",1e-60,2.5,  12x,nan,1e39,-1e999,32768"};
    for (const float value : {1.5f, 0.25f, -200.f, 0.f, 7.f, 0.f}) {
        EXPECT_EQ(file.read_number_field(), value);
    }
    // Takes the even neighbour of 2.5. A read that fails below still uses up its field, so the
    // next one meets the next field.
    EXPECT_EQ(file.read_integer_field(), 2);
    for (const int code : {13, 13, 6, 6}) {
        EXPECT_EQ(error_of([&] { file.read_number_field(); }), code);
    }
    EXPECT_EQ(error_of([&] { file.read_integer_field(); }), ERROR_OVERFLOW);
}

TEST(DataFiles, OpenWhateverTheCaseButNeverOutsideTheFolder) {
    const Folder folder{{{"Mixed.txt", "x"}, {"../secret.txt", "x"}}};
    // Opening a pipe for reading waits for a writer, so this test would hang if the pipe were not
    // refused first.
    mkfifo((folder.path / "data/pipe").c_str(), 0600);
    DataFiles files{folder.path};

    const std::pair<std::string, int> cases[] = {
        {"DATA\\mIXED.TXT", 0},
        {"data\\absent.txt", 53},
        {std::string{"data\\Mixed.txt"} + '\0', 53},
        {"other\\Mixed.txt", 76},
        {"data\\Mixed.txt\\x", 76},
        {"data\\" + (folder.path / "secret.txt").string(), 76},
        {"data", 75},
        {"data\\pipe", 75},
        {"data\\..\\secret.txt", 64},
        {"data\\VY-x/../../secret.txt", 64},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(error_of([&] { files.open_file(test.first, FILE_2); }), test.second)
            << test.first;
        // The first case leaves the slot open, so the second also shows that a failed open closes
        // it.
        EXPECT_EQ(files.is_open(FILE_2), test.second == 0);
    }
}

TEST(DataFiles, ReadWholeRecordsFromARecordFileOnly) {
    // Records are 12 bytes; the five of "short" make no third record, hence code 62.
    const Folder folder{{{"r", "first recordsecond one..short"}}};
    DataFiles files{folder.path};
    EXPECT_EQ(error_of([&] { files.read_record(FILE_1, 1); }), 52);

    files.open_file("data\\r", FILE_1, FileMode::RECORDS);
    const Record record = files.read_record(FILE_1, 2);
    EXPECT_EQ(std::string(record.begin(), record.end()), "second one..");
    EXPECT_EQ(error_of([&] { files.read_record(FILE_1, 3); }), 62);
    EXPECT_EQ(error_of([&] { files.text_file(FILE_1); }), 54);
}

}  // namespace
}  // namespace tovrik
