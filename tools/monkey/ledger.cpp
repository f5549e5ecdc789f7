/*
 * Keeps its own books of coins, skins, wins and the level, and holds them against the saves and,
 * while it runs, the game. Open takes the starting point from the saves. Each Check first reads
 * the news from the log, then enters new skins, whose prices the coin check needs, and ends with
 * the level. Income is added up from log lines, so a line that is passed in twice counts twice.
 */
#include "ledger.h"

#include "app/config/skin_config.h"
#include "fault.h"
#include "meta/currency/currency_requests.h"
#include "support/app_harness.h"
#include "util/strings.h"

namespace halvane::monkey {
namespace {

using test::AppHarness;

constexpr int kLongestLag = 2;  // frames

int StoredBalance() {
    return AppHarness::Saves().GetInt("Game.Currency") + AppHarness::Saves().GetInt(kUncollectedGrantsKey);
}

int StoredPromise() {
    return AppHarness::Saves().GetInt("Game.Currency.UnpaidWin");
}

int StoredLevel() {
    return AppHarness::Saves().GetInt("Belvex.CompletedLevels");
}

}  // namespace

bool Ledger::Lag::IsTooLong(bool agree, Moment moment) {
    // Counts the frames in a row in which two values disagree: two are let pass, and the third is
    // too long. A quit allows no disagreement at all, while a kill passes and sets the count back
    // to zero.
    _frames = agree || moment != Moment::Frame ? 0 : _frames + 1;
    return moment == Moment::Quit ? !agree : _frames > kLongestLag;
}

void Ledger::Open() {
    // What is saved already counts as received, so the books balance from the first check.
    _received = _secured = StoredBalance();
    _level = StoredLevel();
}

void Ledger::Check(Moment moment, const std::vector<std::string>& log) {
    const News news = Read(moment, log);
    CheckSkins(moment);
    CheckCoins(moment, news);
    CheckLevel(moment, news);
}

std::string Ledger::Summary() const {
    return fmt::format("{} wins, level {}, {} skins, {} coins, {} spent", _wins, _level, _skins.size(),
                       _received - _spent, _spent);
}

Ledger::News Ledger::Read(Moment moment, const std::vector<std::string>& log) {
    News news;
    for (const std::string& line : log) {
        const auto says = [&](std::string_view text) { return line.find(text) != line.npos; };
        if (says("TrackCurrencyReceived")) news.Coins += std::stoi(line.substr(line.rfind(' ')));
        if (says("TrackCurrencyReceived Trigger: level_end")) ++news.PaidWins;
        if (says("TrackLevelComplete(")) ++news.Wins;
        if (says("TrackNotificationOpen")) news.LinkedLevel = std::exchange(_linkedLevel, {});
    }
    // The start pays a win that was left over, perhaps before anyone is listening.
    const bool isStarting = moment != Moment::Frame || !AppHarness::Game().hasCurrency();
    // The exchange stands first so that the flag is renewed on every pass. When a promise of 30
    // has left the saves during a start and no payment was logged, 30 coins and one paid win are
    // entered here.
    if (std::exchange(_isStarting, isStarting) && _promised > 0 && StoredPromise() == 0 && news.PaidWins == 0) {
        news.Coins += _promised;
        ++news.PaidWins;
    }
    return news;
}

void Ledger::CheckSkins(Moment moment) {
    const auto ids = SplitList(AppHarness::Saves().GetString("Belvex.Skin.Unlocked"));
    const std::set stored(ids.begin(), ids.end());
    for (const std::string& id : _skins) Require(stored.contains(id), "The skin {} has gone from the saves", id);
    // A skin that came with the last pass is entered after the next start, when there is a catalogue again.
    if (moment != Moment::Frame || !AppHarness::Game().hasCurrency()) return;

    for (const std::string& id : stored) {
        Require(AppHarness::Game().GetEntityWithSkinId(id)->isSkinUnlocked(), "The skin {} is locked again", id);
        if (_skins.insert(id).second) _spent += PriceOf(id);
    }
    const std::size_t owned = AppHarness::Game().GetGroup(GameMatcher::SkinUnlocked()).GetEntities().size();
    Require(!_skinLag.IsTooLong(owned == stored.size(), moment), "Of {} skins only {} are saved", owned, stored.size());
}

// To be called once for each skin, because it also counts the roulette skins: with a base cost of
// 100 and an increase of 50, the first costs 100 and the second 150.
int Ledger::PriceOf(const std::string& skinId) {
    const SkinData& skin = *AppHarness::Game().GetEntityWithSkinId(skinId)->skinData().Value;
    if (skin.UnlockType == SkinUnlockType::Buy) return skin.UnlockOrder;
    if (skin.UnlockType != SkinUnlockType::Money || skin.UnlockedByDefault) return 0;
    const ISkinConfig& config = AppHarness::Config().skin();
    return config.BaseThemeCost + config.ThemeCostIncrease * _rouletteSkins++;
}

void Ledger::CheckCoins(Moment moment, const News& news) {
    _received += news.Coins;
    _wins += news.Wins;
    _unpaidWins += news.Wins - news.PaidWins;
    const int accounted = StoredBalance() + _spent;
    const int promised = StoredPromise();

    // A link that takes the player away from a win before its popup has come also takes its coins.
    _framesOfLinkLeft = news.LinkedLevel ? kLongestLag + 1 : std::max(_framesOfLinkLeft - 1, 0);
    // For three checks, that of the link included, a single unpaid win whose promise has gone is
    // written off. This needs the promise of the last check, so _promised is renewed only
    // afterwards.
    if (_framesOfLinkLeft > 0 && promised == 0 && _unpaidWins == 1) {
        _secured -= _promised;
        _unpaidWins = 0;
    }
    _promised = promised;

    Require(StoredBalance() >= 0 && accounted <= _received && !_coinLag.IsTooLong(accounted == _received, moment),
            "{} coins came in and {} were spent, but the saved balance is {}", _received, _spent, StoredBalance());
    // Paying a promise moves coins into the balance, and buying moves them into what is spent, so
    // neither lowers this sum. A fall means that coins were lost.
    Require(accounted + promised >= _secured, "{} coins have gone from the saves", _secured - accounted - promised);
    _secured = accounted + promised;
    Require(_unpaidWins >= 0, "A win was paid twice");
    // The comparison yields 0 or 1, so at most one win may wait for its coins.
    Require(!_winLag.IsTooLong(_unpaidWins == (promised > 0), moment), "A win will never be paid");

    if (moment == Moment::Kill) {
        // Coins that were logged but not yet saved are lost in a kill, so the books go on from the
        // saves.
        _received = accounted;
        _unpaidWins = promised > 0;
    } else if (moment == Moment::Frame && AppHarness::Game().hasCurrency()) {
        const int balance = AppHarness::Game().currency().Value;
        Require(!_balanceLag.IsTooLong(balance == StoredBalance(), moment), "The balance is {}, but {} is saved",
                balance, StoredBalance());
    }
}

void Ledger::CheckLevel(Moment moment, const News& news) {
    const bool isRunning = moment == Moment::Frame && AppHarness::Game().hasCompletedLevels();
    const int level = isRunning ? AppHarness::Game().completedLevels().Value : StoredLevel();
    const bool mayGoOn = _isWon || news.Wins > 0;
    const int from = news.LinkedLevel.value_or(_level);
    // Only a link's move can be cut off by a kill: the saves are ahead of every other.
    const bool isCutOff = moment == Moment::Kill && _levelLag.IsRunning();
    Require(level == from || (mayGoOn && level == from + 1) || isCutOff, "The player is at level {}, not at {}", level,
            from);
    // Outside the running game the level comes from the saves, which count a win at once: after a
    // win at level 4 they must say 5, unless a link or a kill explains the difference.
    Require(isRunning || !_isWon || level > _level || news.LinkedLevel || isCutOff, "The win of level {} has gone",
            _level);

    _level = level;
    _isWon = isRunning && AppHarness::Game().isLevelComplete() &&
             AppHarness::Game().GetGroup(GameMatcher::StartLevel()).IsEmpty();
    Require(StoredLevel() >= level || news.LinkedLevel, "Level {} is saved as {}", level, StoredLevel());
    Require(!_levelLag.IsTooLong(StoredLevel() == level + _isWon, moment), "Level {}{} is saved as {}", level,
            _isWon ? ", which is won," : "", StoredLevel());
}

}  // namespace halvane::monkey
