// The shortest way a ball can travel on a board: orthogonal steps through
// free cells only, from a start cell (which need not be free itself) to a
// free target. The search is breadth-first, so every reached cell holds its
// true number of steps from the start, bounded by the number of cells.
//
// Among several shortest ways the one taken is fixed: walking back from the
// target, each step goes to the first neighbour one step nearer the start
// in the order (0, +1), (0, -1), (+1, 0), (-1, 0). From (0, 0) to (1, 1) on
// an open board that is (1, 1) -> (1, 0) -> (0, 0).
#pragma once

#include "modes/common/Grid.h"

#include <vector>

// The order in which neighbours are tried, which breaks ties between ways.
inline constexpr BoardPoint kWayNeighbours[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// Steps from `start` to every cell reached through free cells; -1 where no
// free way reaches (balls, walled-off cells). The start holds 0.
inline Grid<int> freeDistances(const Grid<bool>& isFree, BoardPoint start) {
    Grid<int> distance(isFree.columns(), isFree.rows(), -1);
    if (!isFree.contains(start)) {
        return distance;
    }
    // Each cell enters the queue once, so it never holds more than the board.
    std::vector<BoardPoint> queue;
    queue.reserve(static_cast<std::size_t>(isFree.columns() * isFree.rows()));
    distance(start) = 0;
    queue.push_back(start);
    for (std::size_t next = 0; next < queue.size(); ++next) {
        BoardPoint p = queue[next];
        for (BoardPoint step : kWayNeighbours) {
            BoardPoint n = p + step;
            if (isFree.contains(n) && isFree(n) && distance(n) < 0) {
                distance(n) = distance(p) + 1;
                queue.push_back(n);
            }
        }
    }
    return distance;
}

// The way from `start` to `target` over `distance` (from freeDistances),
// target first and start last, so it has steps + 1 cells. Empty when the
// target is off the board or not reached.
inline std::vector<BoardPoint> walkBackWay(const Grid<int>& distance, BoardPoint start,
                                           BoardPoint target) {
    std::vector<BoardPoint> way;
    if (!distance.contains(target) || distance(target) < 0) {
        return way;
    }
    way.reserve(static_cast<std::size_t>(distance(target) + 1));
    way.push_back(target);
    BoardPoint p = target;
    while (!(p == start)) {
        for (BoardPoint step : kWayNeighbours) {
            BoardPoint n = p + step;
            if (distance.contains(n) && distance(n) >= 0 && distance(n) == distance(p) - 1) {
                p = n;
                break;
            }
        }
        way.push_back(p);
    }
    return way;
}

inline std::vector<BoardPoint> shortestFreePath(const Grid<bool>& isFree, BoardPoint start,
                                                BoardPoint target) {
    return walkBackWay(freeDistances(isFree, start), start, target);
}
