// Whole games played through the page's real input, each to its game-over
// overlay: a block game by mouse drags, Pop by taps on a touch screen, Jewel
// by the keyboard alone (started from the menu by keys too).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Game } from './support/game.mjs';
import { playBlock, playJewelByKeys, playPopByTouch } from './support/play.mjs';
import { servedSite } from './support/session.mjs';

const site = servedSite({ hasTouch: true });

async function inNewTab(play) {
    const game = await Game.open(site.browser.context, site.server.url);
    try {
        const result = await play(game);
        assert.deepEqual(game.problems, [], 'nothing thrown in the page');
        assert.equal(await game.page.locator('#error').isVisible(), false, 'no file of the game missing');
        return result;
    } finally {
        await game.page.close();
    }
}

test('a Bomb game played by mouse drags reaches its game-over overlay', async () => {
    const { dump, moves } = await inNewTab((game) => playBlock(game, 1, 'mouse'));
    assert.ok(moves >= 3, `${moves} pieces placed`);
    assert.equal(dump.state.isGameLose, true);
});

test('a Pop game played by taps on the touch screen reaches its game-over overlay', async () => {
    const { dump, taps } = await inNewTab(playPopByTouch);
    assert.ok(taps > 10, `${taps} taps`);
    assert.equal(dump.state.status, 'Gameover');
    assert.ok(dump.state.score <= dump.state.scoreTarget, 'the last level was not passed');
});

test('a Jewel game played from the keyboard alone reaches its game-over overlay', async () => {
    const { dump, pieces } = await inNewTab(playJewelByKeys);
    assert.ok(pieces >= 3, `${pieces} pieces dropped`);
    assert.equal(dump.state.status, 'GameOver');
});
