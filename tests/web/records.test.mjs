// The records live in the browser's IndexedDB: a new best outlives a reload
// of the page, and a second tab of the same page neither takes the store
// from the first nor loses what the first wrote.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Game, iconTap } from './support/game.mjs';
import { playBlock } from './support/play.mjs';
import { servedSite } from './support/session.mjs';

const site = servedSite();

const stored = async (game, key) => (await game.drive(`store ${key}`))[0].value;
const noticeOf = (game) => game.page.locator('#notice');

test('a new best survives a reload of the page', async () => {
    const game = await Game.open(site.browser.context, site.server.url);
    const { dump } = await playBlock(game, 1, 'driver');
    const best = dump.state.score;
    assert.ok(best > 30, `a new best (${best}) over the default 30`);
    assert.equal(await stored(game, 'aaa1'), best);
    await game.synced();
    await game.page.reload();
    await game.ready();
    assert.equal(await stored(game, 'aaa1'), best);
    await game.run([iconTap(await game.dump(), 1), 'frames 30']);
    const again = await game.dump();
    assert.equal(again.layer, 'ScenePlay');
    assert.equal(again.state.scoreMax, best, 'the new game shows the kept best');
    assert.equal(await noticeOf(game).isVisible(), false);
    assert.deepEqual(game.problems, []);
    await game.page.close();
});

test('a second tab gets a notice and loses nothing of the first tab\'s records', async () => {
    const first = await Game.open(site.browser.context, site.server.url);
    await first.run(['set aaa2 int 4321', 'frames 1']);
    await first.synced();
    assert.equal(await noticeOf(first).isVisible(), false, 'the first tab owns the store');

    const second = await Game.open(site.browser.context, site.server.url);
    assert.equal(await noticeOf(second).isVisible(), true, 'the second tab says it does not keep records');
    assert.notEqual((await noticeOf(second).innerText()).trim(), '');
    await second.run(['set aaa2 int 1', 'frames 1']);
    await second.synced();

    // The first tab still writes after the second came and went.
    await second.page.close();
    await first.run(['set aaa0 int 999', 'frames 1']);
    await first.synced();
    await first.page.close();

    const third = await Game.open(site.browser.context, site.server.url);
    assert.equal(await noticeOf(third).isVisible(), false, 'with the others gone a tab owns the store again');
    assert.equal(await stored(third, 'aaa2'), 4321);
    assert.equal(await stored(third, 'aaa0'), 999);
    assert.deepEqual([...first.problems, ...second.problems, ...third.problems], []);
    await third.page.close();
});

test('when the owner closes, the waiting tab takes the store over from what the owner kept', async () => {
    const first = await Game.open(site.browser.context, site.server.url);
    assert.equal(await noticeOf(first).isVisible(), false, 'the first tab owns the store');
    const second = await Game.open(site.browser.context, site.server.url);
    assert.equal(await noticeOf(second).isVisible(), true);
    assert.equal(await second.page.evaluate(() => window.tessellon.recordsKept), false);
    // The owner writes after the second tab has read the records; the
    // second tab's own write is one it said it would not keep.
    await first.run(['set aaa4 int 777', 'frames 1']);
    await first.synced();
    await second.run(['set aaa4 int 5', 'set aaa5 int 6', 'frames 1']);

    await first.page.close();
    await second.page.waitForFunction(() => window.tessellon.recordsKept, null, { timeout: 10000 });
    assert.equal(await noticeOf(second).isVisible(), false, 'the notice goes once the tab keeps the records');
    assert.equal(await stored(second, 'aaa4'), 777, 'the owner\'s last write, read afresh');
    assert.equal(await stored(second, 'aaa5'), null, 'nothing of what the tab wrote while it waited');
    await second.run(['set aaa6 int 888', 'frames 1']);
    await second.synced();
    await second.page.close();

    const third = await Game.open(site.browser.context, site.server.url);
    assert.equal(await noticeOf(third).isVisible(), false);
    assert.deepEqual(
        [await stored(third, 'aaa4'), await stored(third, 'aaa5'), await stored(third, 'aaa6')],
        [777, null, 888],
        'the new owner\'s records are kept, on top of the first owner\'s');
    assert.deepEqual([...first.problems, ...second.problems, ...third.problems], []);
    await third.page.close();
});
