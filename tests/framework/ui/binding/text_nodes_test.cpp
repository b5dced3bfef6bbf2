/*
 * Checks the data nodes that turn values into text: placeholders, translations, numbers, counts,
 * timers, dates, text entries and links. Most tests open a panel around one node called "node",
 * with helper nodes beside it that it refers to as "#name", then change a source and read the text
 * again. Texts are expected to follow their sources without being reopened. Timers and counts move
 * only while the test runs time forward with Run().
 */
#include "framework/ui/binding/all_nodes.h"
#include "support/framework/panel_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Ui;

// Gives each test a panel built from pieces of JSON, so that a test spells out just the fields it
// is about.
class TextNodesTest : public PanelTest {
public:
    /// Opens a panel around one node, with further nodes beside it.
    template <class TNode>
    Shared<TNode> Open(const std::string& fields = {}, const std::string& others = {}) {
        // Both arguments are bare JSON without outer braces or leading commas; the commas are
        // added here only where something follows. `fields` goes inside the node's object,
        // `others` holds whole objects after it.
        OpenNodes(R"({"name": "node", "type": ")" + TypeOf<TNode>().Name() + "\"" + (fields.empty() ? "" : ", ") +
                  fields + "}" + (others.empty() ? "" : ", ") + others);
        return Node<TNode>("node");
    }
};

TEST_F(TextNodesTest, FillsPlaceholdersAndThenAddsPrefixAndSuffix) {
    // The null entry must be passed over. Sources listed as numbers in substitutionTextList fill
    // placeholders in the same way as those in substitutionList.
    const auto text = Open<UiDataStorageNodeRawText>(
        R"("prefix": "<", "suffix": ">", "substitutionList": [null, "#a", "#blank"], "substitutionTextList": ["#coins"])",
        R"({"type": "UiDataStorageNodeStringValue", "name": "a", "value": "{a}1"},
           {"type": "UiDataStorageNodeRawText", "name": "blank"},
           {"type": "UiDataStorageNodeNumberText", "name": "coins", "prefix": "$", "number": 5})");
    // A value put in is not searched again, so the "{a}" inside a's own text stays. Names without
    // a source and sources with an empty text keep their placeholder. In "{{a}" the name starts
    // after the first brace and is unknown. The prefix of coins comes along with its number,
    // giving "$5".
    const std::pair<const char*, const char*> cases[] = {{"", "<>"},
                                                         {"{a}-{b}-{blank}", "<{a}1-{b}-{blank}>"},
                                                         {"{{a}", "<{{a}>"},
                                                         {"{coins} and {coins", "<$5 and {coins>"}};
    for (const auto& [original, formatted] : cases) EXPECT_EQ(text->Format(original), formatted);
    // Bypassing leaves out the prefix and suffix as well as the substitution.
    text->bypassFormatting = true;
    EXPECT_EQ(text->Format("{a}"), "{a}");
}

TEST_F(TextNodesTest, LinkedAndEmbeddedTextsFollowTheLanguage) {
    ui->translations = {{"loc_hello", "Hello {rank}"}, {"loc_rank", "Chief"}};
    // Two ways of depending on "rank": this text embeds it through a placeholder, while "linked"
    // takes its whole text from it.
    const auto text =
        Open<UiDataStorageNodeText>(R"("text": "loc_hello", "substitutionList": ["#rank"])",
                                    R"({"type": "UiDataStorageNodeText", "name": "linked", "text": {"link": "#rank"}},
           {"type": "UiDataStorageNodeLocalisationValue", "name": "rank", "value": "loc_rank"})");
    EXPECT_EQ(text->SubstitutionText(), "Hello Chief");

    ui->translations = {{"loc_hello", "Hallo {rank}"}, {"loc_rank", "Chef"}, {"loc_cadet", "Kadett"}};
    ui->LanguageChanged();
    EXPECT_EQ(text->SubstitutionText(), "Hallo Chef");
    EXPECT_EQ(Node<UiDataStorageNodeText>("linked")->AssignedText(), "Chef");
    // The override gives another key, not a finished text. It is translated and reaches the
    // embedding text without a further LanguageChanged().
    Node<UiDataStorageNodeLocalisationValue>("rank")->Override({"loc_cadet"});
    EXPECT_EQ(text->SubstitutionText(), "Hallo Kadett");
}

TEST_F(TextNodesTest, ShowsTheApplicationsVersion) {
    // The text passed in is replaced by the version, but the prefix still applies.
    EXPECT_EQ(Open<UiDataStorageNodeVersionText>(R"("prefix": "v")")->Format("ignored"), "v1.2.3.45");
}

TEST_F(TextNodesTest, RoundsAndWritesNumbers) {
    using enum UiDataStorageNodeNumberText::ValueRoundingOption;
    const auto text = Open<UiDataStorageNodeNumberText>(R"("prefix": "x", "emptyWhenZero": true)");
    // Whether a number counts as zero is decided after rounding: 0.9 floored is 0, so even the
    // prefix goes. Halves go to the even neighbour, 2.5 to 2, and likewise 25 to 20 when rounding
    // to tens.
    for (const auto& [option, value, shown] : {std::tuple(None, 2.5, "x2.5"),
                                               {Floor, 0.9, ""},
                                               {Ceiling, 2.1, "x3"},
                                               {Round, 2.5, "x2"},
                                               {RoundToNearest10, 25, "x20"},
                                               {Floor, 12345, "x12345"}}) {
        text->valueRoundingOption = option;
        text->SetNumber(value);
        EXPECT_EQ(text->Format(""), shown);
    }
    // The number is still 12345 from the last case; only the way it is written changes.
    text->displayShortText = true;
    EXPECT_EQ(text->Format(""), "x12.3K");
}

TEST_F(TextNodesTest, WritesOrdinals) {
    const auto ordinal = Open<UiDataStorageNodeOrdinalNumber>();
    // Each string is both input and expected output. Zero and negative numbers get no ending, and
    // 11, 13 and 112 take "th" in spite of their last digit.
    for (const std::string shown : {"-3", "0", "1st", "2nd", "3rd", "4th", "11th", "13th", "22nd", "101st", "112th"}) {
        // std::stoi stops at the first character that is no digit, so "22nd" gives 22.
        ordinal->SetNumber(std::stoi(shown));
        EXPECT_EQ(ordinal->AssignedText(), shown);
    }
}

TEST_F(TextNodesTest, CountsToItsTargetWithoutRestarting) {
    const auto text = Open<UiDataStorageNodeNumberText>(R"("countDuration": 1)");
    text->SetNumber(100);
    // The count falls from 100 to 0 within one second, so half a second later it is near 50.
    text->SetTargetNumber(0);
    Run(0.5s);
    EXPECT_NEAR(text->number, 50, 3);
    // Setting the same target again must not start a new second. Had it restarted, the number
    // would still be well above 0 after the next 0.6 seconds.
    text->SetTargetNumber(0);
    Run(0.6s);
    EXPECT_EQ(text->number, 0);
    // A finished count leaves the update list, so idle texts cost nothing per frame.
    EXPECT_FALSE(text->IsRegisteredForUpdate(Zelvoran::UpdateType::Update));

    text->SetTargetNumber(10);
    // Shutting the data down in the middle of a count must also take the node off the update list.
    panel->Data()->Shutdown();
    Run(0.5s);
    EXPECT_FALSE(text->IsRegisteredForUpdate(Zelvoran::UpdateType::Update));
}

TEST_F(TextNodesTest, CountsBetweenTheLargestNumbersAndInfinityWithoutLosingTheNumber) {
    constexpr double infinity = std::numeric_limits<double>::infinity(), largest = 1.7e308;
    const auto text = Open<UiDataStorageNodeNumberText>(
        R"("countDuration": 1, "displayShortText": true)",
        R"({"type": "UiDataStorageNodeNumberCountText", "name": "count", "linearDuration": 1})");
    // These pairs defeat the plain formula from + (to - from) * t: the difference of the two
    // largest numbers overflows to infinity, and infinity minus infinity is NaN. The number must
    // stay between both ends on the way and reach the target exactly.
    for (const auto& [from, to] :
         {std::pair(0.0, infinity), {infinity, infinity}, {infinity, 5.0}, {-largest, largest}}) {
        text->SetNumber(from);
        text->SetTargetNumber(to);
        Run(0.5s);
        // Every comparison with NaN is false, so this also fails for a number that was lost.
        EXPECT_TRUE(std::min(from, to) <= text->number && text->number <= std::max(from, to)) << from << " to " << to;
        Run(0.6s);
        EXPECT_EQ(text->number, to) << from << " to " << to;
        EXPECT_THAT(text->Format(""), testing::Not(testing::HasSubstr("NaN")));
    }

    const auto count = Node<UiDataStorageNodeNumberCountText>("count");
    count->SetCountValues(-largest, infinity);
    count->animateCountDataStorage->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    Run(0.5s);
    // Any point strictly between a finite start and an infinite end counts as infinite.
    EXPECT_EQ(count->CurrentValue(), infinity);
    count->SetCountValues(-largest, largest);
    count->animateCountDataStorage->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    count->animateCountDataStorage->SetNormalizedPlaybackTime(0.5f);
    // The exact middle of -largest and largest is 0, which can be found only without forming their
    // overflowing difference.
    EXPECT_EQ(count->RawCurrentValue(), 0);
}

TEST_F(TextNodesTest, CountingTextAndBarsFollowEachOther) {
    // With perInterval the duration is per unit counted: 100 steps from 100 to 200 at 0.01 seconds
    // each take one second.
    const auto count = Open<UiDataStorageNodeNumberCountText>(
        R"("perInterval": true, "linearDuration": 0.01)",
        R"({"type": "UiDataStorageNodeNumberCountProgress", "name": "bar", "numberCountText": "#node", "maximumValue": 400},
           {"type": "UiDataStorageNodeProgressNumber", "name": "gauge", "highValue": 100})");
    count->SetCountValues(100, 200);
    EXPECT_EQ(count->Format(""), "100");
    count->animateCountDataStorage->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    Run(0.5s);
    EXPECT_NEAR(count->CurrentValue(), 150, 3);
    Run(0.6s);
    EXPECT_EQ(count->Format(""), "200");
    // The bar follows the count without a call of its own: 200 of at most 400 is 0.5.
    EXPECT_EQ(Node<UiDataStorageNodeProgress>("bar")->Progress(), 0.5f);

    // The count follows the playback position also where it is put beyond either end.
    count->animateCountDataStorage->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    // The value is 100 + position * 100, so 1.5 gives 250 and -0.5 gives 50.
    for (const auto& [position, value] : {std::pair(1.5f, 250.0), {-0.5f, 50.0}, {0.25f, 125.0}}) {
        count->animateCountDataStorage->SetNormalizedPlaybackTime(position);
        EXPECT_DOUBLE_EQ(count->RawCurrentValue(), value) << position;
    }

    const auto gauge = Node<UiDataStorageNodeProgressNumber>("gauge");
    // The progress itself may exceed 1, but the number stops at highValue: 100 and not 120.
    gauge->SetProgress(1.2f);
    EXPECT_EQ(gauge->Progress(), 1.2f);
    EXPECT_EQ(gauge->numberText->number, 100);
}

TEST_F(TextNodesTest, TimerChoosesItsUnits) {
    // Older content gives the lengths of the units; a minute has 60 seconds all the same.
    const auto timer =
        Open<UiDataStorageNodeTimer>(R"("secondsPerMinute": 30, "secondsPerHour": 1, "secondsPerDay": 7)");
    // Each row holds the seconds, the unit limit and the texts as countdown and as duration. With
    // limit 0 exactly one minute, hour or day is still written in the next smaller unit. A
    // duration drops zero units at its end ("60m ") but keeps those in between ("2d 0h 0m 5s").
    // Other limits count units from the largest and cut the rest: 90061 seconds are 1d 1h 1m 1s,
    // and limit 2 leaves "1d 1h ". A space follows each unit except seconds.
    const std::tuple<int, int, const char*, const char*> cases[] = {{0, 0, "0s", "0s"},
                                                                    {60, 0, "60s", "60s"},
                                                                    {3600, 0, "60m 0s", "60m "},
                                                                    {7200, 0, "2h 0m 0s", "2h "},
                                                                    {86400, 0, "24h 0m 0s", "24h "},
                                                                    {172805, 0, "2d 0h 0m 5s", "2d 0h 0m 5s"},
                                                                    {90061, 1, "1d ", "1d "},
                                                                    {90061, 2, "1d 1h ", "1d 1h "},
                                                                    {90061, 3, "1d 1h 1m ", "1d 1h 1m "},
                                                                    {3725, 2, "1h 2m ", "1h 2m "},
                                                                    {125, 1, "2m ", "2m "},
                                                                    {3725, 3, "1h 2m 5s", "1h 2m 5s"}};
    for (const auto& [seconds, unitLimit, relative, duration] : cases) {
        timer->unitLimit = unitLimit;
        // This call and SetDuration() each switch the timer's mode, so one timer can serve both
        // columns in turn.
        timer->SetTimeRemaining(seconds);
        EXPECT_EQ(timer->TimerText(), relative);
        timer->SetDuration(seconds);
        EXPECT_EQ(timer->TimerText(), duration);
    }
}

TEST_F(TextNodesTest, TimerEndsOnceAndCanBeRestartedOrStoppedByItsHandlers) {
    const auto timer = Open<UiDataStorageNodeTimer>(R"("disableAtZero": true)",
                                                    R"({"type": "UiDataStorageNodeTimer", "name": "paused"})");
    int changes = 0;
    int ends = 0;
    timer->OnChanged.Add(ui.Get(), [&] { ++changes; });
    timer->OnEndTimeReached.Add(ui.Get(), [&] {
        // Restarting only on the first end keeps this from going on for ever. The handler runs
        // while the timer is ending, and the new end time it sets must survive that.
        if (++ends == 1) timer->SetEndTime(timer->CurrentTime() + 1);
    });
    timer->SetEndTime(timer->CurrentTime() + 2);
    EXPECT_EQ(timer->Format("Ready"), "2s");
    // The countdowns take 2 + 1 = 3 seconds; the spare time would reveal a third end.
    Run(5s);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(changes, 5);
    // Once the time is up, a timer with disableAtZero hands back the text it was given.
    EXPECT_EQ(timer->Format("Ready"), "Ready");

    // A handler that turns the countdown into a fixed span keeps that span, and hears of no end.
    const auto paused = Node<UiDataStorageNodeTimer>("paused");
    int pausedEnds = 0;
    paused->OnChanged.Add(ui.Get(), [&] { paused->SetDuration(30); });
    paused->OnEndTimeReached.Add(ui.Get(), [&] { ++pausedEnds; });
    paused->SetEndTime(paused->CurrentTime() + 2);
    Run(1s);
    EXPECT_EQ(paused->TimerMode(), UiDataStorageNodeTimer::Mode::Duration);
    EXPECT_EQ(paused->TimerText(), "30s");
    EXPECT_EQ(pausedEnds, 0);
}

TEST_F(TextNodesTest, TimerKeepsTheModeAndEndTimeItWasGiven) {
    // In Duration mode endTime holds the length of the span itself, here 7200 seconds or two
    // hours. The stored previousTimeRemaining has no say in the text.
    const auto stored =
        Open<UiDataStorageNodeTimer>(R"("mode": "Duration", "endTime": 7200, "previousTimeRemaining": 5)",
                                     R"({"type": "UiDataStorageNodeTimer", "name": "spent",
                                                         "mode": "Epoch", "endTime": 1},
                                                        {"type": "UiDataStorageNodeTimer", "name": "unknown", "mode": 7})");
    EXPECT_EQ(stored->TimerMode(), UiDataStorageNodeTimer::Mode::Duration);
    EXPECT_EQ(stored->TimerText(), "2h ");

    // A countdown that content stores as running counts like one started by code: this one has ended.
    Run(0.1s);
    EXPECT_EQ(Node<UiDataStorageNodeTimer>("spent")->TimerMode(), UiDataStorageNodeTimer::Mode::Relative);

    // A mode outside the enumeration does not stop the node from loading; each way of reading the
    // timer throws instead.
    const auto unknown = Node<UiDataStorageNodeTimer>("unknown");
    const std::function<void()> operations[] = {[&] { (void)unknown->TimeRemaining(); },
                                                [&] { (void)unknown->TimerText(); },
                                                [&] { (void)unknown->Format(""); }};
    for (const auto& operation : operations) {
        EXPECT_THAT(operation, testing::ThrowsMessage<InvalidOperationError>(testing::StrEq("Unsupported mode: 7")));
    }
}

TEST_F(TextNodesTest, WritesSpansAndDates) {
    using enum TimeSpanMask;
    const auto span = Open<UiDataStorageNodeTimeSpanText>(
        "", R"({"type": "UiDataStorageNodeDateTime", "name": "date", "format": "yyyy-MM-dd HH:mm"})");
    // Milliseconds are not padded when they follow another part, so 5.042 gives "05:42". A colon
    // joins seconds to their neighbours; without seconds, minutes and milliseconds stand side by
    // side: "01" and "70" make "0170".
    for (const auto& [mask, seconds, shown] : {std::tuple(All, 75.5, "01:15:500"),
                                               {Seconds | Milliseconds, 5.042, "05:42"},
                                               {Minutes | Milliseconds, 65.07, "0170"},
                                               {None, 1, ""}}) {
        // AddMask() adds to what is set, so the mask of the previous case must go first.
        span->ClearMask();
        span->AddMask(mask);
        span->SetDuration(TimeSpan::FromSeconds(seconds));
        EXPECT_EQ(span->Format(""), shown);
    }

    const auto date = Node<UiDataStorageNodeDateTime>("date");
    // A date without a value returns the text passed in.
    EXPECT_EQ(date->Format("never"), "never");
    // The time counts seconds from the start of 1970: 90060 is one day, one hour and one minute.
    date->time.SetValue(90060);
    EXPECT_EQ(date->Format("never"), "1970-01-02 01:01");
}

TEST_F(TextNodesTest, WritesAShortDateInTheDevicesCulture) {
    platform.device.language = "de";
    platform.device.country = "DE";
    // The suffix puts `)"` into the text, which would end a plain raw string, hence the delimiter
    // j.
    const auto date = Open<UiDataStorageNodeShortDate>(R"j("prefix": "(", "suffix": ")")j");
    // Forty and a half days after 1 January is midday on 10 February. The German form has neither
    // leading zeros nor a time.
    date->SetDate(40.5 * 86400);
    EXPECT_EQ(date->Format("ignored"), "(10.2.1970)");
}

TEST_F(TextNodesTest, PrefabTextsNoticeEveryChangeOfTheirSources) {
    ui->translations = {{"loc_ratio", "{a}/{b} {c\n{a}"}};
    const auto prefab = Open<UiDataStorageNodePrefab>(R"("substitutionList": [
        {"type": "UiDataStorageNodeRawText", "name": "a", "text": "1"}, {"type": "UiDataStorageNodeRawText", "name": "b"},
        {"type": "UiDataStorageNodeNumberCountText", "name": "n", "valueRoundingOption": 9}])");
    const auto a = Node<UiDataStorageNodeRawText>("a");
    const auto b = Node<UiDataStorageNodeRawText>("b");
    // Here b has no text yet, so its placeholder stays. The brace before c is not closed on its
    // line, and a placeholder does not reach across a line break, so the {a} on the next line is
    // still filled.
    EXPECT_EQ(prefab->Format("loc_ratio"), "1/{b} {c\n1");
    b->text.SetValue("1");
    EXPECT_EQ(prefab->Format("loc_ratio"), "1/1 {c\n1");
    // Two sources change before the next read, and the text must take in both.
    a->text.SetValue("2");
    b->text.SetValue("2");
    EXPECT_EQ(prefab->Format("loc_ratio"), "2/2 {c\n2");
    // A source's suffix is part of what it puts in. The "{b}" that arrives this way is not filled,
    // although the {b} of the translation is.
    a->suffix.SetValue("{b}");
    EXPECT_EQ(prefab->Format("loc_ratio"), "2{b}/2 {c\n2{b}");

    // A source that fails keeps its placeholder until it can give its text.
    const auto count = Node<UiDataStorageNodeNumberCountText>("n");
    EXPECT_EQ(prefab->Format("{n} left"), "{n} left");
    EXPECT_THAT(TakeCaughtErrors(), testing::ElementsAre(testing::HasSubstr("Unsupported rounding option: 9")));
    // With a valid option the same source fills its placeholder on the next read; the failure is
    // not remembered.
    count->valueRoundingOption = UiDataStorageNodeNumberText::ValueRoundingOption::Floor;
    EXPECT_EQ(prefab->Format("{n} left"), "0 left");
}

TEST_F(TextNodesTest, TextEntryShowsItsPlaceholderWhileEmpty) {
    ui->translations = {{"loc_name", "Your name"}};
    const auto entry = Open<UiDataStorageNodeTextEntryButton>(
        R"("unsetText": "#hint")",
        R"({"type": "UiDataStorageNodeLocalisationValue", "name": "hint", "value": "loc_name"},
           {"type": "UiDataStorageNodeList", "name": "list", "element": {"components": ["#node", "#displayText"]}})");
    EXPECT_EQ(entry->displayText->AssignedText(), "Your name");
    entry->OnChanged("Ann");
    EXPECT_EQ(entry->displayText->AssignedText(), "Ann");
    // Going back to empty brings the placeholder back, so it depends on the current entry and not
    // on whether anything was ever typed.
    entry->OnChanged("");
    EXPECT_EQ(entry->displayText->AssignedText(), "Your name");

    // The cell is a copy of the entry and its display text. FindNode() takes the original node and
    // gives the copy in the cell, which must show the placeholder without any OnChanged() of its
    // own.
    const auto cell = ui->CloneListElement<UiDataStorageNodeCell>(*panel, *Node<UiDataStorageNodeList>("list"));
    EXPECT_EQ(cell->FindNode(entry->displayText)->AssignedText(), "Your name");
}

TEST_F(TextNodesTest, LinkNamesAndOpensItsAddress) {
    const auto link = Open<UiDataStorageNodeUrlButton>(R"("url": "https://example.org", "openUrl": true,
        "displayText": {"value": "{title} at {url} {x}"}, "titleText": {"value": "Help"})");
    EXPECT_EQ(link->FormattedText(), "Help at https://example.org {x}");
    // Without a display text the address itself is shown.
    link->displayText = nullptr;
    EXPECT_EQ(link->FormattedText(), "https://example.org");
    link->OnPressed();
    EXPECT_THAT(platform.launcher.openedUrls, ::testing::ElementsAre("https://example.org"));
}

TEST_F(TextNodesTest, LinkTextFillsThePlaceholdersOfTheTextAsWritten) {
    const auto link = Open<UiDataStorageNodeUrlButton>(R"("url": "x", "displayText": {"value": ""},
        "titleText": {"value": "Help"})");
    // Placeholders are looked for in the text as written, from left to right, and unknown ones
    // stay. In "{x{url}}" the only match is "{x{url}", which is unknown, so nothing is replaced. A
    // line break inside the braces prevents a match.
    const std::pair<const char*, const char*> cases[] = {
        {"Visit {title} at {url}", "Visit Help at x"},
        {"{url}{url} {other}", "xx {other}"},
        // The first match takes in "{x{url}"; the later "{url}" is then replaced wherever it stands.
        {"{x{url}} and {url}", "{xx} and x"},
        {"{x{url}}", "{x{url}}"},
        {"{ur\nl} {url", "{ur\nl} {url"}};
    for (const auto& [written, shown] : cases) {
        link->displayText->Override({written});
        EXPECT_EQ(link->FormattedText(), shown) << written;
    }
    // Without a title the address stands in for it too.
    link->titleText = nullptr;
    link->displayText->Override({"Visit {title} at {url}"});
    EXPECT_EQ(link->FormattedText(), "Visit x at x");
}

}
}
