// Simple players that end a game soon, for the tests that play one to its
// game-over overlay through real input. They read the scene's dump: the
// state for the rules' view of the board, the node tree for where things
// are on the screen (design pixels, origin bottom-left).
import { findNodes } from './game.mjs';

// Where the cells of a board of `columns` x `rows` are, from its cell nodes
// (created column by column, row 0 at the bottom).
export function cellGrid(tree, cellClass, rows) {
    const cells = findNodes(tree, (n) => n.class === cellClass).map((f) => f.node.position);
    const [x0, y0] = cells[0];
    const pitch = cells[1][1] - y0;
    return { at: (column, row) => [x0 + pitch * column, y0 + pitch * row], pitch, rows };
}

// The block puzzle: the placement that completes the fewest lines (the
// first such in the order slot, column, row), so the board fills and the
// bombs run out. The piece rides this far above a finger (or the driver's
// touch), and one cell above a mouse pointer, which hides nothing.
const liftAboveFinger = 264;
const liftAbovePointer = 66;

export function blockMove(dump, by = 'finger') {
    const lift = by === 'mouse' ? liftAbovePointer : liftAboveFinger;
    const { state, tree } = dump;
    const grid = cellGrid(tree, 'ObjectItems', 10);
    const filled = state.arrItems.map((column) => column.map((cell) => cell.visible));
    const pieces = findNodes(tree, (n) => n.class === 'ObjectMoves' && n.visible);
    let best = null;
    state.arrItemTouch.forEach((slot, index) => {
        if (!slot.visible) {
            return;
        }
        const piece = pieces.find((p) => p.node.position[0] === slot.position[0] && p.node.position[1] === slot.position[1]);
        const [w, h] = piece.node.size;
        const offsets = piece.node.children.map((c) => [
            Math.round((c.position[0] - w / 2) / grid.pitch),
            Math.round((c.position[1] - h / 2) / grid.pitch),
        ]);
        for (let column = 0; column < 10; ++column) {
            for (let row = 0; row < 10; ++row) {
                const cells = offsets.map(([dx, dy]) => [column + dx, row + dy]);
                if (!cells.every(([c, r]) => c >= 0 && c < 10 && r >= 0 && r < 10 && !filled[c][r])) {
                    continue;
                }
                const lines = linesCompleted(filled, cells);
                if (!best || lines < best.lines) {
                    const [x, y] = grid.at(column, row);
                    best = { slot: index, lines, from: slot.position, to: [x, y - lift] };
                }
            }
        }
    });
    return best;
}

function linesCompleted(filled, cells) {
    const after = filled.map((column) => [...column]);
    cells.forEach(([c, r]) => (after[c][r] = true));
    let lines = 0;
    for (let i = 0; i < 10; ++i) {
        lines += after[i].every(Boolean);
        lines += after.every((column) => column[i]);
    }
    return lines;
}

// Pop: a cell of the smallest group of two or more (few points, so the
// level's target is missed), null when none is left.
export function popTap(dump, grid) {
    const board = dump.state.board;
    const seen = board.map((column) => column.map(() => false));
    let best = null;
    for (let c = 0; c < board.length; ++c) {
        for (let r = 0; r < board[c].length; ++r) {
            if (board[c][r] < 0 || seen[c][r]) {
                continue;
            }
            const size = groupSize(board, seen, c, r);
            if (size >= 2) {
                return { size, at: grid.at(c, r) };
            }
        }
    }
    return best;
}

function groupSize(board, seen, column, row) {
    const colour = board[column][row];
    const stack = [[column, row]];
    seen[column][row] = true;
    let size = 0;
    while (stack.length) {
        const [c, r] = stack.pop();
        ++size;
        for (const [x, y] of [[c + 1, r], [c - 1, r], [c, r + 1], [c, r - 1]]) {
            if (board[x]?.[y] === colour && !seen[x][y]) {
                seen[x][y] = true;
                stack.push([x, y]);
            }
        }
    }
    return size;
}
