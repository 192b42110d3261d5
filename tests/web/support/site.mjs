// Where the tests find the repository, the built site and the kept replays.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const replayFolder = path.join(repoRoot, 'tests/data/replays');

// TESSELLON_WEB_SITE names the built site; otherwise the web preset's.
export function siteFolder() {
    const site = process.env.TESSELLON_WEB_SITE ?? path.join(repoRoot, 'build/web/site');
    if (!existsSync(path.join(site, 'index.html'))) {
        throw new Error(`no built site at ${site}: run sh scripts/web --build-only, or set TESSELLON_WEB_SITE`);
    }
    return site;
}
