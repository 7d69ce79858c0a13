/*
 * Makes a clan from a seeded random generator and stores it person by person. Builder works one
 * generation at a time: Marry turns its members into households, and Beget shares children out
 * among these and returns them as the next generation. Running totals of people, marriages and
 * notes decide how many are still to be made, so that the sizes asked for are met. All choices
 * draw on one generator, so a draw added, dropped or moved changes everything after it.
 */
#include "bench/sample/family.h"

#include <algorithm>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/sample/people.h"
#include "corestore/korveld/database.h"
#include "platform/text.h"

namespace sample {
namespace {

using Words = std::span<const char* const>;

constexpr int kGenerations = 15;
constexpr int kFirstYear = 1560;
// The children of the fifteenth and last round are thus born from 1560 + 15 * 29 = 1995 on.
constexpr int kYearsPerGeneration = 29;

constexpr const char* kMaleNames[] = {"Aldous",  "Barnaby", "Caleb",  "Dunstan",   "Edmund",
                                      "Fenwick", "Gideon",  "Hugh",   "Isaac",     "Jasper",
                                      "Kenelm",  "Lambert", "Miles",  "Nathaniel", "Osric",
                                      "Piers",   "Quentin", "Roland", "Silas",     "Tobias"};
constexpr const char* kFemaleNames[] = {"Agnes",    "Beatrice", "Cecily", "Dorcas",   "Edith",
                                        "Frances",  "Griselda", "Hester", "Isolde",   "Joan",
                                        "Keziah",   "Lettice",  "Maud",   "Nest",     "Olive",
                                        "Prudence", "Rosamund", "Sibyl",  "Thomasin", "Ursula"};
constexpr const char* kBeginnings[] = {"Ash",  "Black", "Brom",  "Cald", "Dun",   "Elm",
                                       "Fair", "Gold",  "Hal",   "Ing",  "Kings", "Lang",
                                       "Mar",  "Nor",   "Oak",   "Pen",  "Quarr", "Rush",
                                       "Stan", "Thorn", "Under", "Vane", "Whit",  "Yar"};
constexpr const char* kMiddles[] = {"", "", "en", "er", "ing", "el", "a", "is"};
constexpr const char* kEndings[] = {"by",  "combe", "croft", "dale", "field", "ford",
                                    "ham", "hurst", "ley",   "mere", "shaw",  "stead",
                                    "ton", "well",  "wick",  "worth"};
constexpr const char* kCounties[] = {"Fenshire", "Westmoor", "Highmarch", "Saltings", "Northwold"};
constexpr const char* kTags[] = {"", "", "BIRTH: ", "!BIRTH: ", "!DEATH: ", "OCCUPATION: "};
constexpr const char* kSentences[] = {
    "The parish register gives the name in two spellings.",
    "Held twelve acres of the manor and a share in the mill.",
    "Named in a will that was proved the following spring.",
    "A letter kept in the family Bible tells of the move across the river.",
    "The date is taken from the headstone, which is much worn.",
    "Served three terms as churchwarden."};

struct Member {
    int32_t rin;
    char sex;
    int born;
    std::string surname;
    // The number of the marriage that the member was born into. It stays 0 for the founder and for
    // those who married in, and PartnerFor compares it to keep siblings apart.
    int32_t parents = 0;
    bool married = false;
};

struct Household {
    int32_t mrin;
    std::string surname;
    // How many children are to be born here. Beget settles this for all households before it adds
    // the first child.
    int children = 0;
};

class Builder {
public:
    explicit Builder(const FamilyRecipe& recipe) : recipe_(recipe), random_(recipe.seed) {}

    void Build() {
        // The founder's surname gives way to an ordered one when the recipe asks for any, as Add
        // replaces it.
        std::vector<Member> generation = {Add('M', kFirstYear, "Ashcombe")};
        for (int number = 1, planned = 1; number <= kGenerations; ++number) {
            const int year = kFirstYear + number * kYearsPerGeneration;
            std::vector<Household> households = Marry(generation, planned, year - 1);

            // The clan grows quickly to its full size and then keeps it.
            const int generationsLeft = kGenerations - number;
            const int marriagesLeft = recipe_.size.marriages - marriages_;
            const int peopleLeft = recipe_.size.individuals - people_;
            if (generationsLeft == 0) {
                // The last generation takes up everybody still missing, which brings the number of
                // people out exactly.
                Beget(households, peopleLeft, year);
                return;
            }
            // The number of weddings grows fourfold until an even share of those left is smaller.
            // For 28,000 marriages the rounds have 1, 4, 16, 64, 256 and 1024 weddings, and then
            // 2959. At least one is planned, because Beget can't share children out among no
            // households.
            planned = std::max(std::min(4 * planned, marriagesLeft / generationsLeft), 1);
            // The last round of weddings takes all that are left, even if that is more than four
            // times the round before.
            if (generationsLeft == 1) planned = std::max(marriagesLeft, 1);
            // Just under two children to a marriage, so 4 marriages give 7. The second limit is an
            // even share of the people left for this generation and the later ones, so that the
            // early ones don't use them up.
            const int children = std::min(planned * 15 / 8, peopleLeft / (generationsLeft + 1));
            generation = Beget(households, std::max(children, 1), year);
        }
    }

private:
    // The limit must not be 0. The standard fixes the numbers that std::mt19937 gives but not
    // those of its distributions, so a plain remainder keeps the family the same with every
    // library.
    int Below(size_t limit) { return static_cast<int>(random_() % limit); }
    std::string OneOf(Words words) { return words[Below(words.size())]; }

    std::string Surname() {
        std::string name = OneOf(kBeginnings);
        name += OneOf(kMiddles);
        return name += OneOf(kEndings);
    }

    std::string OrderedSurname() const {
        std::string name = "Maaaa";
        // Writes the count of people so far in base 26, last letter first, with a for 0. Person 0
        // gets Maaaa, and 27 gets Maabb. The four letters after the M last for 456,976 people.
        for (int rest = people_, at = 4; rest > 0; rest /= 26)
            name[at--] += static_cast<char>(rest % 26);
        return name;
    }

    EventValue EventIn(int year) {
        const int month = 1 + Below(12);
        // One date in ten is just a year with QUAL_ABOUT. Days stop at 28, so that they exist in
        // every month.
        const DateValue date =
            Below(10) ? Date(year, month, 1 + Below(28)) : Date(year, 0, 0, QUAL_ABOUT);
        std::string place = OneOf(kBeginnings);
        place += OneOf(kEndings) + ", ";
        return Event(date, place + OneOf(kCounties) + ", England");
    }

    std::string Notes() {
        std::string notes;
        // One to three paragraphs, each with up to two sentences and then a closing one, so that
        // none is without a sentence.
        for (int paragraphs = 1 + Below(3); paragraphs > 0; --paragraphs) {
            notes += OneOf(kTags);
            for (int sentences = Below(3); sentences > 0; --sentences)
                notes += OneOf(kSentences) + " ";
            notes += OneOf(kSentences) + "\r\n\r\n";
        }
        return notes;
    }

    Member Add(char sex, int born, std::string surname) {
        // The count is still that of the people before this one, so the first orderedSurnames
        // people get such names, whether born into the clan or married in.
        if (people_ < recipe_.orderedSurnames) surname = OrderedSurname();
        const Words names = sex == 'M' ? Words(kMaleNames) : Words(kFemaleNames);
        std::string given = OneOf(names);
        if (Below(3) == 0) given += " " + OneOf(names);

        IndivRecord person = Person(given, surname, sex);
        // The count goes up here, so the founder is MF000001. Each Builder starts again from
        // there, which is how the Auto Merge benchmark gets its duplicates.
        platform::SetField(person.id, platform::Format("MF%06d", ++people_));
        person.birth = EventIn(born);
        // Those born before 1930 die at 62 to 89 by the year; later ones get no death.
        if (born < 1930) person.death = EventIn(born + 62 + Below(28));
        if (Below(4) == 0) person.baptism = {Date(1990 + Below(10), 5, 12), "LONDN", 'B'};
        const int32_t rin = AddPerson(person);
        // Spreads the notes evenly by giving one whenever their share has fallen behind. For
        // 20,000 notes among 65,000 people, persons 1, 4, 7, 10 and 14 are the first to get them.
        // The products are taken in 64 bits so that large sizes don't overflow.
        if (int64_t{notes_} * recipe_.size.individuals < int64_t{people_} * recipe_.size.notes) {
            SetNotes(rin, Notes());
            ++notes_;
        }
        return {rin, sex, born, std::move(surname)};
    }

    // Mostly a cousin, near or far, else somebody from outside the clan.
    Member PartnerFor(const Member& member, std::vector<Member>& generation) {
        for (int tries = 0; tries < 12; ++tries) {
            Member& cousin = generation[Below(generation.size())];
            // Equal parents mean a sibling. The member itself may be drawn as well, and fails the
            // test of sex.
            if (cousin.married || cousin.sex == member.sex || cousin.parents == member.parents)
                continue;
            // Marks the one in the list before the copy is returned, so that no later search picks
            // the same cousin.
            cousin.married = true;
            return cousin;
        }
        const int born = member.born + Below(5) - 2;
        return Add(member.sex == 'M' ? 'F' : 'M', born, Surname());
    }

    std::vector<Household> Marry(std::vector<Member>& generation, int count, int year) {
        std::vector<Household> households;
        for (size_t turn = 0; std::ssize(households) < count; ++turn) {
            Member& member = generation[turn % generation.size()];
            // On the first way round the list, those already married are mostly passed over, and
            // one in twelve marries again. From the second round on nobody is passed over, so the
            // loop reaches its count even when the generation is small.
            if (member.married && turn < generation.size() && Below(12) != 0) continue;
            // The exchange marks the member as married and tells whether that was so before. A
            // first wedding is dated two years earlier than a later one: in the first round, 1586
            // as against 1588, with children from 1589.
            const EventValue wedding =
                EventIn(std::exchange(member.married, true) ? year : year - 2);
            const Member partner = PartnerFor(member, generation);
            const Member& husband = member.sex == 'M' ? member : partner;
            const Member& wife = member.sex == 'M' ? partner : member;
            households.push_back(
                {AddMarriage(husband.rin, wife.rin, {}, wedding), husband.surname});
            ++marriages_;
        }
        return households;
    }

    std::vector<Member> Beget(std::vector<Household>& households, int count, int year) {
        // Each child goes to a household drawn at random, so some have many and some have none.
        for (int child = 0; child < count; ++child) ++households[Below(households.size())].children;
        // The latest person is to have a long pedigree, and the last to marry were the left over.
        std::ranges::reverse(households);
        std::vector<Member> generation;
        for (const Household& household : households) {
            for (int child = 0; child < household.children; ++child) {
                const char sex = Below(2) ? 'M' : 'F';
                // Brothers and sisters are born 0, 1, 3, 4 and 6 years after the generation's
                // first year, and so on.
                generation.push_back(Add(sex, year + child * 3 / 2, household.surname));
                generation.back().parents = household.mrin;
                AddChild(household.mrin, generation.back().rin);
            }
        }
        return generation;
    }

    // Only a reference, so the recipe must outlive the Builder. BuildFamily makes and uses the
    // Builder in one statement.
    const FamilyRecipe& recipe_;
    std::mt19937 random_;
    int people_ = 0;
    int marriages_ = 0;
    int notes_ = 0;
};

}  // namespace

void BuildFamily(const FamilyRecipe& recipe) {
    // Flushing is off while the many small records go in, and the one explicit flush at the end is
    // checked.
    DLLENABLEFILEFLUSH(0);
    Builder(recipe).Build();
    DLLENABLEFILEFLUSH(1);
    if (!DLLFLUSHDBFILE()) throw std::runtime_error("the sample family could not be written");
}

}  // namespace sample
