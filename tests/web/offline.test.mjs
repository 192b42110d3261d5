// After a first visit the page opens with no network at all: the service
// worker keeps the page, the program and its assets.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Game } from './support/game.mjs';
import { servedSite } from './support/session.mjs';

const site = servedSite();

test('the page opens offline after a first visit', async () => {
    const first = await Game.open(site.browser.context, site.server.url);
    await first.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await first.page.close();
    // No server any more, and the browser offline besides.
    await site.server.close();
    await site.browser.context.setOffline(true);

    const game = await Game.open(site.browser.context, site.server.url);
    const dump = await game.dump();
    assert.equal(dump.layer, 'SceneMenu');
    await game.run(['tap 384 970', 'frames 30']);
    assert.equal((await game.dump()).layer, 'ScenePlay', 'a mode starts, its pictures from the cache');
    assert.equal(await game.page.locator('#error').isVisible(), false);
    assert.deepEqual(game.problems, []);
});
