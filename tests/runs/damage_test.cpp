// Random keys and damaged files. A crash or undefined behaviour is the sanitizers' to catch, and an
// endless loop the time limit's. TOVRIK_DAMAGE_CASES and TOVRIK_DAMAGE_SEED make a longer run.

#include <cstdlib>
#include <random>

#include "hub/pending_programs.h"
#include "replay/key_script.h"
#include "support/rig.h"

namespace tovrik {
namespace {

// Several of these lie on the two sides of a limit: 32767 and 32768 about the greatest 16-bit
// integer, 3e38 and 1e39 about the greatest single. Others, such as eight, are no numbers at all.
const Words NUMBERS = {"0",     "1",     "-1",   "2.5",   "15",   "16",    "19",      "100",
                       "101",   "800",   "801",  "999",   "1001", "32767", "32768",   "-40000",
                       "1e-4",  "1e-45", "1e9",  "-2e9",  "3e38", "-3e38", "1e39",    "nan",
                       "eight", "",      "\"\"", "../..", "MAIN", "vx",    "GROUPEND"};
const Words COMMANDS = {"CLS", "FILL", "FC", "CV", "SH", "EN", "CH", "A",    "G",    "E",
                        "H",   "S",    "V",  "ZG", "ZA", "P",  "SK", "SCHT", "HCHT", "zz"};
const std::pair<std::string, std::string> MODELS[] = {{"VY", "1"},   {"VX", "1"},    {"OY", "1"},
                                                      {"OY", "sky"}, {"VX", "rail"}, {"NX", "1"}};

// Makes all the damage of one case. Every choice is drawn from one generator, so the seed settles
// files and keys together. An added or dropped draw changes all the choices after it, and old
// seeds then give other cases.
class Vandal {
public:
    explicit Vandal(unsigned seed) : random_{seed} {}

    // The limit must not be 0, as the remainder would be undefined.
    std::size_t below(std::size_t limit) { return random_() % limit; }
    const auto& one_of(const auto& choices) { return choices[below(std::size(choices))]; }

    std::string damaged(std::string text) {
        // One to four blows. A cut at place 0 leaves nothing, and the loop must stop there because
        // below(0) is not allowed.
        for (auto blows = 1 + below(4); blows > 0 && !text.empty(); --blows) {
            const std::size_t at = below(text.size());
            // The number at or after that place, if there is one.
            const std::size_t start = std::min(text.find_first_of("0123456789", at), text.size());
            // Up to the next comma or line end. Without one, npos less start is still a count that
            // replace and erase cut down to what is there.
            const std::size_t size = text.find_first_of(",\n", start) - start;
            // Eight rolls in twelve swap a number for another entry, which keeps most of the file
            // readable. In "4,15,6" with place 1, start is 2 and size is 2: case 2 leaves "4,,6"
            // and case 3 leaves "4,6".
            switch (below(12)) {
                case 0: text.resize(at); break;
                case 1: text.replace(at, below(30), junk()); break;
                case 2: text.erase(start, size); break;
                case 3: text.erase(start, size + 1); break;
                default: text.replace(start, size, one_of(NUMBERS));
            }
        }
        return text;
    }

    // Mostly whole commands, or the keys would seldom get past the first prompt.
    std::string keys() {
        std::string keys;
        for (int phrases = 0; phrases < 10; ++phrases) {
            for (const std::string& word : phrase()) keys.append(word).append("\n");
        }
        return keys;
    }

private:
    std::string junk() {
        // Up to 199 bytes of any value. A line end among them splits the junk into several answers
        // when it is typed.
        std::string bytes(below(200), 0);
        for (char& byte : bytes) byte = static_cast<char>(random_());
        return bytes;
    }

    // A command and a number of answers.
    Words with_numbers(Words words, int count) {
        while (count-- > 0) words.push_back(one_of(NUMBERS));
        return words;
    }

    // A roll of 8, 9 or 10 also falls to the last line, so starting a program on a model is the
    // most frequent phrase. A blank word is a bare Enter.
    Words phrase() {
        const auto& [type, name] = one_of(MODELS);
        switch (below(11)) {
            case 0: return {one_of(COMMANDS), junk()};
            case 1: return {one_of(COMMANDS), one_of(COMMANDS), one_of(NUMBERS)};
            case 2: return with_numbers({"CV", type, name, "", "CV"}, 9);
            case 3: return with_numbers({"CV", type, name, "", "SH"}, 2);
            case 4: return with_numbers({"EN", "A"}, 8);
            case 5: return {"EN", "ZA", "harbour", ""};
            case 6: return {"EN", "G", type, name, "", "ZG", ""};
            case 7: return {"CV", type, name, "", "FC", std::string{one_of(STORED_VIEWS).code}};
            default: return {"EN", std::string{one_of(PENDING_PROGRAMS).word}, type, name, ""};
        }
    }

    std::mt19937 random_;
};

// Knows whether the system came back for more keys than there were.
struct Typist : KeyScript {
    using KeyScript::KeyScript;
    void await_key(const Screen& screen, std::optional<Pixel> cursor) override {
        // Set before the call, so that it holds even if the call leaves by an exception.
        was_prompted = true;
        KeyScript::await_key(screen, cursor);
    }
    bool was_prompted = false;
};

// A value that is no number makes stoul throw, so a mistyped setting does not quietly run the
// default.
unsigned setting(const char* name, unsigned otherwise) {
    const char* const value = std::getenv(name);
    return value ? static_cast<unsigned>(std::stoul(value)) : otherwise;
}

TEST(Damage, NoKeyAndNoFileTakesTheSystemFromItsPrompts) {
    Files samples;
    for (const auto& entry : std::filesystem::directory_iterator{PROJECT / "data"}) {
        samples[entry.path().filename()] = contents_of(entry.path());
    }
    // One folder serves all the cases. Each case writes every sample again, whole or damaged, so
    // no damage is carried over to the next seed.
    const Folder folder;
    const unsigned first = setting("TOVRIK_DAMAGE_SEED", 0);
    // To repeat one failing case, give its seed as TOVRIK_DAMAGE_SEED and 1 as
    // TOVRIK_DAMAGE_CASES.
    for (unsigned seed = first; seed < first + setting("TOVRIK_DAMAGE_CASES", 400); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Vandal vandal{seed};
        bool start_up_is_damaged = false;
        for (const auto& [name, contents] : samples) {
            // Damage to these files may end the system before it reads a key, so they are hit in
            // one case out of ten and the others in every second.
            const bool for_start_up = name == "start.txt" || name.ends_with(".pal");
            const bool damage = vandal.below(for_start_up ? 10 : 2) == 0;
            start_up_is_damaged |= damage && for_start_up;
            folder.write(name, damage ? vandal.damaged(contents) : contents);
        }
        std::istringstream keys{vandal.keys()};
        Typist typist{keys};
        Machine machine{typist, folder.path};
        machine.programs = all_programs();

        // A failure is accepted only if a start-up file was damaged, and its message must then
        // come from START and name such a file. The dot after data matches the backslash.
        if (const auto failure = run_programs(machine, LAUNCHER_PROGRAM)) {
            ASSERT_TRUE(start_up_is_damaged) << *failure;
            ASSERT_THAT(*failure, testing::ContainsRegex("^START.*: data.(start\\.txt|.*\\.pal)"));
        } else {
            ASSERT_TRUE(typist.was_prompted);
        }
    }
}

}  // namespace
}  // namespace tovrik
