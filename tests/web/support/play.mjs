// Whole games through the page, to their game-over overlays. Each input is
// a real one (mouse, touch or key, in real time) or a driver line; after it
// the scene is run on through the driver, which is quicker than waiting for
// its animations and steps exactly the same frames.
import assert from 'node:assert/strict';
import { findNodes, iconTap } from './game.mjs';
import { blockMove, cellGrid, popTap } from './players.mjs';

const isOver = (dump) => dump.state.pauseState === 'gameover';

// Runs the game on until its game-over overlay has come in and settled.
async function overlay(game) {
    for (let wait = 0; wait < 60; ++wait) {
        const dump = await game.dump();
        if (dump.state.layerGameOver?.visible === true) {
            await game.drive('frames 60');
            return game.dump();
        }
        await game.drive('frames 10');
    }
    assert.fail('the game is over, but its overlay never comes');
}

// Lets the real-time loop run until the page has taken a real input: until
// the part of the dump that `seen` picks has changed (or, given `wanted`,
// has become that).
async function deliver(game, seen, input, what, wanted) {
    const before = JSON.stringify(seen(await game.dump()));
    await game.release();
    await input();
    await game.settle();
    const done = (now) => (wanted === undefined ? now !== before : now === JSON.stringify(wanted));
    return game.until((dump) => done(JSON.stringify(seen(dump))), `${what} (${before} before)`, 10000);
}

const keyboardOf = (dump) => findNodes(dump.tree, (n) => n.class === 'KeyboardLayer')[0].node;

// Classic, Bomb or Time from the menu; `by` is 'mouse' (drags in the page)
// or 'driver' (down, move, up lines). Ends on the game-over overlay.
export async function playBlock(game, mode, by) {
    await game.run(['set istutorial bool false', iconTap(await game.dump(), mode), 'frames 90']);
    let dump = await game.dump();
    assert.equal(dump.layer, 'ScenePlay');
    let moves = 0;
    for (; !isOver(dump); ++moves) {
        assert.ok(moves < 300, 'the game never ends');
        const move = blockMove(dump, by === 'mouse' ? 'mouse' : 'finger');
        assert.ok(move, 'no piece fits, yet the game goes on');
        const board = (d) => [d.state.arrItems, d.state.pauseState];
        if (by === 'mouse') {
            await deliver(game, board, () => game.drag(move.from, move.to), `the drag of slot ${move.slot} to place its piece`);
        } else {
            const [x, y] = move.to;
            await game.run([`down ${move.from.join(' ')}`, 'frames 2', `move ${x} ${y}`, 'frames 2', `up ${x} ${y}`]);
        }
        await game.drive('frames 60');
        dump = await game.dump();
    }
    return { dump: await overlay(game), moves };
}

// Pop from the menu, the first group on the board tapped by a finger on the
// touch screen each turn, until a level ends short of its target.
export async function playPopByTouch(game) {
    await game.run([iconTap(await game.dump(), 3), 'frames 1']);
    let dump = await game.dump();
    assert.equal(dump.layer, 'ScenePop');
    const grid = cellGrid(dump.tree, 'ObjectItemPop', 10);
    let taps = 0;
    while (!isOver(dump)) {
        assert.ok(taps < 400, 'the game never ends');
        if (dump.state.status === 'SelectItems' && !dump.state.isWait) {
            const tap = popTap(dump, grid);
            assert.ok(tap, 'the scene waits for a tap with no group on the board');
            await deliver(game, (d) => d.state.status, () => game.tapTouch(...tap.at), 'a tap on a group');
            ++taps;
        }
        await game.drive('frames 15');
        dump = await game.dump();
    }
    return { dump: await overlay(game), taps };
}

// Jewel from the menu by keys alone: the arrows take the ring to the last
// icon and Enter starts it; then every piece is shifted left, its colours
// cycled and dropped, so the well fills near its left side.
export async function playJewelByKeys(game) {
    const press = (key, seen, what, wanted) => deliver(game, seen, () => game.page.keyboard.press(key), what, wanted);
    await game.page.locator('#canvas').focus();
    // The first arrow shows the ring where it is (on the mode played last);
    // the next ones step it to the last icon.
    const ring = (d) => [keyboardOf(d).cursorShown, keyboardOf(d).index];
    let [, icon] = ring(await press('ArrowDown', (d) => keyboardOf(d).cursorShown, 'an arrow key to show the ring', true));
    const jewelIcon = 6;
    while (icon !== jewelIcon) {
        const key = icon < jewelIcon ? 'ArrowDown' : 'ArrowUp';
        icon += icon < jewelIcon ? 1 : -1;
        await press(key, ring, `the ring to icon ${icon}`, [true, icon]);
    }
    let dump = await press('Enter', (d) => d.layer, 'Enter on the jewel icon');
    assert.equal(dump.layer, 'SceneJewelry');
    let pieces = 0;
    while (!isOver(dump)) {
        assert.ok(pieces < 100, 'the game never ends');
        if (dump.state.status === 'Touch' && dump.state.jewelMove.visible) {
            // A new piece shifts once it has fallen a row.
            await game.drive('frames 70');
            const piece = (d) => d.state.jewelMove;
            if ((await game.dump()).state.jewelMove.pointMove[0] > 0) {
                await press('ArrowLeft', (d) => piece(d).pointMove[0], 'Left to shift the piece');
            }
            await press('ArrowUp', (d) => piece(d).arrColor, 'Up to cycle its colours');
            await press('ArrowDown', (d) => [d.state.status, piece(d).pointMove], 'Down to drop it');
            ++pieces;
        }
        await game.drive('frames 30');
        dump = await game.dump();
    }
    return { dump: await overlay(game), pieces };
}
