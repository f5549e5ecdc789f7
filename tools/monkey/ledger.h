// The monkey's own books on the player's coins, skins and level. They are held against the app and its saves after
// every frame, so each check also says what a kill in that frame would have left. All throw when they disagree.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace halvane::monkey {

class Ledger {
public:
    enum class Moment { Frame, Quit, Kill };

    // From the saves, before the first start.
    void Open();
    // `log` holds the lines since the last call. After a quit or a kill there are only the saves to look at.
    void Check(Moment moment, const std::vector<std::string>& log);

    // The next link that the app reports has to move the player to this level.
    void AwaitLink(std::optional<int> level) { _linkedLevel = level; }
    bool IsAwaitingLink() const { return _linkedLevel.has_value(); }

    std::string Summary() const;

private:
    // What the app has reported since the last check.
    struct News {
        int Coins = 0;
        int Wins = 0;
        int PaidWins = 0;
        std::optional<int> LinkedLevel;
    };

    // What changes late in a frame is stored in the next pass, so two values may differ for a moment.
    class Lag {
    public:
        bool IsTooLong(bool agree, Moment moment);
        bool IsRunning() const { return _frames > 0; }

    private:
        int _frames = 0;
    };

    News Read(Moment moment, const std::vector<std::string>& log);
    void CheckSkins(Moment moment);
    void CheckCoins(Moment moment, const News& news);
    void CheckLevel(Moment moment, const News& news);
    int PriceOf(const std::string& skinId);

    std::set<std::string> _skins;
    int _rouletteSkins = 0;  // won for coins
    int _spent = 0;
    int _received = 0;
    int _secured = 0;  // spent, in the stored balance, or stored as a win to be paid
    int _promised = 0;
    bool _isStarting = true;
    int _unpaidWins = 0;
    int _wins = 0;
    int _level = 0;
    bool _isWon = false;
    std::optional<int> _linkedLevel;
    int _framesOfLinkLeft = 0;  // until the level that it names has started
    Lag _skinLag, _coinLag, _balanceLag, _winLag, _levelLag;
};

}  // namespace halvane::monkey
