/*
 * Looks for a short way to solve a board by searching over boards whose bottles are sorted by
 * code, so that boards differing only in bottle order count as one. Solve interns each board in a
 * StateTable, which gives it an id and records its cost and the board it came from. A double-ended
 * queue hands out the cheapest boards first, where only pours that do not lower the layer count
 * cost anything. When a solved board comes up, RebuildMoves follows the parents back and turns the
 * path into moves on the real bottle order.
 */
#include "game/board/solver/Solver.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include "game/board/model/PourRules.h"

namespace game::solver {
namespace {

// The empty test matters for what follows: TopColor and TopAmount of an empty bottle would ask for
// layer -1.
bool MayGive(const PackedBottle& bottle) {
    return !bottle.IsEmpty() && !PourRules::IsCompleted(bottle);
}

// Works out a pour without changing either bottle. It returns the source after the pour, while
// color and amount are what the caller must pass to the target's WithPouredIn. The source must not
// be empty.
PackedBottle PouredOut(const PackedBottle& source, const PackedBottle& target, int& color, int& amount) {
    color = source.TopColor();
    amount = static_cast<int>(PourRules::PourAmount(static_cast<float>(source.TopAmount()),
                                                    static_cast<float>(target.TotalAmount())));
    return source.WithPouredOut(amount);
}

int LayerTotal(const std::uint32_t* codes, int count) {
    int layers = 0;
    for (int i = 0; i < count; ++i) {
        layers += PackedBottle(codes[i]).LayerCount();
    }
    return layers;
}

// Insertion sort: boards are small, and after a pour only two codes can be out of place.
void SortCodes(std::uint32_t* codes, int count) {
    for (int i = 1; i < count; ++i) {
        const std::uint32_t value = codes[i];
        int j = i - 1;
        while (j >= 0 && codes[j] > value) {
            codes[j + 1] = codes[j];
            --j;
        }
        codes[j + 1] = value;
    }
}

// Canonical boards, stored flat, with an open-addressing index.
class StateTable {
public:
    // The slot count must stay a power of two, because Hash is reduced to a slot with a bit mask.
    explicit StateTable(int bottles) : bottles_(bottles) { slots_.assign(1u << 16, 0); }

    std::size_t Size() const { return parent_.size(); }
    // Through data(): a board of no bottles keeps no codes, and indexing empty storage is undefined.
    const std::uint32_t* Codes(std::uint32_t id) const { return codes_.data() + std::size_t{id} * bottles_; }

    // The id of this board, adding it when new.
    std::pair<std::uint32_t, bool> Intern(const std::uint32_t* codes) {
        // Keeps at least half the slots free, so the probe below always reaches an empty one. The
        // first 65536 slots take 32768 boards; the next one doubles them.
        if ((Size() + 1) * 2 > slots_.size()) {
            Grow();
        }
        std::size_t slot = Hash(codes) & (slots_.size() - 1);
        // A slot holds id + 1, because 0 marks it as free.
        while (std::uint32_t stored = slots_[slot]) {
            if (std::equal(codes, codes + bottles_, Codes(stored - 1))) {
                return {stored - 1, false};
            }
            slot = (slot + 1) & (slots_.size() - 1);
        }
        const auto id = static_cast<std::uint32_t>(Size());
        codes_.insert(codes_.end(), codes, codes + bottles_);
        // A new board is its own parent until Solve links it. The root keeps this value, and
        // RebuildMoves uses it to know where the path begins.
        parent_.push_back(id);
        // The highest value stands for "not reached yet", so the first real cost replaces it.
        cost_.push_back(UINT16_MAX);
        closed_.push_back(0);
        slots_[slot] = id + 1;
        return {id, true};
    }

    // Indexed by board id, as are cost_ and closed_. Intern extends all three together, and Size
    // counts the boards by this one.
    std::vector<std::uint32_t> parent_;
    std::vector<std::uint16_t> cost_;  // moves that did not lower the layer count
    std::vector<std::uint8_t> closed_;

private:
    std::uint64_t Hash(const std::uint32_t* codes) const {
        std::uint64_t hash = 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < bottles_; ++i) {
            hash = (hash ^ codes[i]) * 0xBF58476D1CE4E5B9ull;
            hash ^= hash >> 29;
        }
        return hash;
    }

    // Places every id again, since a larger mask changes the slots. The boards are known to
    // differ, so no comparison is needed.
    void Grow() {
        std::vector<std::uint32_t> slots(slots_.size() * 2, 0);
        for (std::uint32_t id = 0; id < Size(); ++id) {
            std::size_t slot = Hash(Codes(id)) & (slots.size() - 1);
            while (slots[slot]) {
                slot = (slot + 1) & (slots.size() - 1);
            }
            slots[slot] = id + 1;
        }
        slots_.swap(slots);
    }

    int bottles_;
    std::vector<std::uint32_t> codes_;
    std::vector<std::uint32_t> slots_;
};

std::vector<std::uint32_t> Canonical(const Board& board) {
    std::vector<std::uint32_t> codes;
    codes.reserve(board.size());
    for (const auto& bottle : board) {
        codes.push_back(bottle.Code());
    }
    SortCodes(codes.data(), static_cast<int>(codes.size()));
    return codes;
}

// Layers a solved board has: one per 4 units of each colour. -1 when some colour cannot fill
// whole bottles, so no solution exists.
int SolvedLayerCount(const Board& board) {
    // Units are added up per colour over the whole board. 8 units of one colour give 2 layers; 6
    // units cannot fill whole bottles and give -1.
    std::map<int, int> units;
    for (const auto& bottle : board) {
        for (const auto& layer : bottle.Layers()) {
            units[layer.ColorIndex] += static_cast<int>(layer.Amount);
        }
    }
    int layers = 0;
    for (const auto& [color, amount] : units) {
        if (amount % static_cast<int>(PourRules::Capacity) != 0) {
            return -1;
        }
        layers += amount / static_cast<int>(PourRules::Capacity);
    }
    return layers;
}

// The moves between two consecutive canonical boards, found again on the real bottle order.
std::vector<Move> RebuildMoves(Board board, const StateTable& table, std::uint32_t goal, int bottles) {
    std::vector<std::uint32_t> path;
    for (std::uint32_t id = goal;; id = table.parent_[id]) {
        path.push_back(id);
        if (table.parent_[id] == id) {
            break;
        }
    }
    std::reverse(path.begin(), path.end());
    std::vector<Move> moves;
    for (std::size_t step = 1; step < path.size(); ++step) {
        const std::uint32_t* next = table.Codes(path[step]);
        bool found = false;
        // Sorting lost track of which bottle is which, so each legal move is tried on the real
        // board until one sorts into the next board of the path. Several moves may fit; the first
        // is taken, as they all lead to the same board apart from bottle order.
        for (const Move& move : LegalMoves(board)) {
            Board tried = board;
            ApplyMove(tried, move);
            if (std::equal(next, next + bottles, Canonical(tried).begin())) {
                moves.push_back(move);
                board = std::move(tried);
                found = true;
                break;
            }
        }
        if (!found) {
            throw std::logic_error("solver path does not replay");
        }
    }
    return moves;
}

}  // namespace

// Full bottles come first and empty ones after them, and the Move indices refer to this order.
// BottleData entries beyond FullBottleCount are ignored. FromLayers may also throw on bad layers.
Board BoardFromLevel(const LevelData& level) {
    if (level.FullBottleCount < 0 || level.EmptyBottleCount < 0 ||
        level.BottleCount() > LevelData::MaxBottleCount) {
        throw std::invalid_argument("a board holds 0 to " + std::to_string(LevelData::MaxBottleCount) +
                                    " bottles; this level lays out " + std::to_string(level.FullBottleCount) +
                                    " full and " + std::to_string(level.EmptyBottleCount) + " empty ones");
    }
    if (static_cast<int>(level.BottleData.size()) < level.FullBottleCount) {
        throw std::invalid_argument("level has fewer BottleData entries than FullBottleCount");
    }
    Board board;
    for (int i = 0; i < level.BottleCount(); ++i) {
        if (i < level.FullBottleCount) {
            const auto& definition = level.BottleData[static_cast<std::size_t>(i)].WaterLayers;
            // The level lists a bottle from the top down, while FromLayers expects the bottom
            // layer first, so the list is reversed.
            board.push_back(PackedBottle::FromLayers({definition.rbegin(), definition.rend()}));
        } else {
            board.emplace_back();
        }
    }
    return board;
}

bool IsSolved(const Board& board) {
    return std::all_of(board.begin(), board.end(),
                       [](const PackedBottle& bottle) { return bottle.IsDone(); });
}

// A solved board has no moves, even where a pour would still be possible.
std::vector<Move> LegalMoves(const Board& board) {
    std::vector<Move> moves;
    if (IsSolved(board)) {
        return moves;
    }
    for (std::size_t from = 0; from < board.size(); ++from) {
        if (PourRules::IsCompleted(board[from])) {
            continue;
        }
        for (std::size_t to = 0; to < board.size(); ++to) {
            if (PourRules::Evaluate(board[from], board[to]) == PourRules::Verdict::Allowed) {
                moves.push_back(Move{static_cast<int>(from), static_cast<int>(to)});
            }
        }
    }
    return moves;
}

// Does not check the rules, so pass only moves that LegalMoves gave for this board. An index
// outside the board throws std::out_of_range.
void ApplyMove(Board& board, Move move) {
    PackedBottle& source = board.at(static_cast<std::size_t>(move.from));
    PackedBottle& target = board.at(static_cast<std::size_t>(move.to));
    int color = 0;
    int amount = 0;
    const PackedBottle given = PouredOut(source, target, color, amount);
    target = target.WithPouredIn(color, amount);
    source = given;
}

SolveResult Solve(const LevelData& level, const SolveOptions& options) {
    return Solve(BoardFromLevel(level), options);
}

SolveResult Solve(const Board& start, const SolveOptions& options) {
    // The search keeps boards in fixed arrays of this size.
    if (start.size() > static_cast<std::size_t>(LevelData::MaxBottleCount)) {
        throw std::invalid_argument("the solver takes boards of at most " +
                                    std::to_string(LevelData::MaxBottleCount) + " bottles, this one has " +
                                    std::to_string(start.size()));
    }
    SolveResult result;
    const int bottles = static_cast<int>(start.size());
    const int solvedLayers = SolvedLayerCount(start);
    // Some colour cannot fill whole bottles, so the result goes back with its initial outcome and
    // no search.
    if (solvedLayers < 0) {
        return result;
    }
    StateTable table(bottles);
    const std::vector<std::uint32_t> startCodes = Canonical(start);
    const int startLayers = LayerTotal(startCodes.data(), bottles);
    // A pour removes at most one layer, so going from 9 layers to 4 takes at least 5 moves.
    result.lowerBound = startLayers - solvedLayers;

    const std::uint32_t root = table.Intern(startCodes.data()).first;
    table.cost_[root] = 0;
    std::deque<std::uint32_t> open{root};
    std::array<std::uint32_t, LevelData::MaxBottleCount> next{};
    std::array<std::uint32_t, LevelData::MaxBottleCount> current{};

    while (!open.empty()) {
        const std::uint32_t id = open.front();
        open.pop_front();
        // A board is queued again whenever a cheaper way to it turns up. The first copy taken out
        // has the lowest cost; later ones are dropped here.
        if (table.closed_[id]) {
            continue;
        }
        table.closed_[id] = 1;
        ++result.statesExplored;
        // Copied because Intern below may reallocate the table's storage, which would leave a
        // pointer from Codes dangling.
        std::copy_n(table.Codes(id), bottles, current.begin());
        const int layers = LayerTotal(current.data(), bottles);
        // The layer count is compared first as a cheap filter, so a Board is built only for likely
        // solutions.
        if (layers == solvedLayers && IsSolved(Board(current.begin(), current.begin() + bottles))) {
            result.outcome = SolveOutcome::Solved;
            result.moves = RebuildMoves(start, table, id, bottles);
            return result;
        }
        // Counts all boards stored, including those still waiting. It comes after the solved test,
        // so a start that is already solved is reported as such whatever the limit. Expanding one
        // board can push the count past the limit.
        if (table.Size() >= options.maxStates) {
            result.outcome = SolveOutcome::GaveUp;
            return result;
        }
        const std::uint16_t cost = table.cost_[id];
        // Bottles are sorted, so equal bottles sit side by side: pouring from or into the second
        // of two equal bottles leads to the same canonical board as the first.
        for (int from = 0; from < bottles; ++from) {
            const PackedBottle source(current[static_cast<std::size_t>(from)]);
            if ((from > 0 && current[static_cast<std::size_t>(from - 1)] == source.Code()) ||
                !MayGive(source)) {
                continue;
            }
            for (int to = 0; to < bottles; ++to) {
                const PackedBottle target(current[static_cast<std::size_t>(to)]);
                // The last condition keeps a twin of the source itself. With sorted codes A, A, A
                // and from 0, target 1 must be tried because its neighbour is the source, while
                // target 2 only repeats target 1.
                if (to > 0 && current[static_cast<std::size_t>(to - 1)] == target.Code() && to - 1 != from) {
                    continue;
                }
                if (to == from || PourRules::Evaluate(source, target) != PourRules::Verdict::Allowed) {
                    continue;
                }
                int color = 0;
                int amount = 0;
                const PackedBottle given = PouredOut(source, target, color, amount);
                const PackedBottle received = target.WithPouredIn(color, amount);
                std::copy_n(current.begin(), bottles, next.begin());
                next[static_cast<std::size_t>(from)] = given.Code();
                next[static_cast<std::size_t>(to)] = received.Code();
                SortCodes(next.data(), bottles);
                // Only two bottles changed, so the total is adjusted by their difference. Pouring
                // the whole top of a 2-layer bottle onto the same colour in a 1-layer bottle turns
                // 3 layers into 2.
                const int layersAfter = layers - source.LayerCount() - target.LayerCount() +
                                        given.LayerCount() + received.LayerCount();
                const bool lowersBound = layersAfter < layers;
                // As long as no pour raises the layer count, a solution's length is lowerBound
                // plus its cost, so the lowest cost also means the fewest moves. With a bound of
                // 5, a cost of 2 means 7 moves.
                const auto nextCost = static_cast<std::uint16_t>(cost + (lowersBound ? 0 : 1));
                auto [nextId, added] = table.Intern(next.data());
                // A closed board already has its final cost, and an equal cost brings no gain.
                // This also protects the root's parent link.
                if (table.closed_[nextId] || table.cost_[nextId] <= nextCost) {
                    continue;
                }
                table.cost_[nextId] = nextCost;
                table.parent_[nextId] = id;
                // Free moves go to the front and the others to the back. The queue thus stays
                // ordered by cost without a priority queue, which the closed test relies on.
                if (lowersBound) {
                    open.push_front(nextId);
                } else {
                    open.push_back(nextId);
                }
            }
        }
    }
    // The queue ran dry: every board that can be reached was examined and none is solved, so the
    // outcome keeps its initial value.
    return result;
}

}  // namespace game::solver
