// The built site served on 127.0.0.1 under a sub-path, and one browser, for
// the tests of one file: opened before its first test, closed after its last.
import { after, before } from 'node:test';
import { openBrowser } from './browser.mjs';
import { serveSite } from './server.mjs';
import { siteFolder } from './site.mjs';

export function servedSite(browserOptions) {
    const site = { server: null, browser: null };
    before(async () => {
        site.server = await serveSite(siteFolder());
        site.browser = await openBrowser(browserOptions);
    });
    after(async () => {
        await site.browser?.close();
        await site.server?.close();
    });
    return site;
}
