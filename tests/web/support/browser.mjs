// Starts the system's Chromium under Playwright: never a browser of
// Playwright's own (none is downloaded), a fresh profile every time, and none
// of the browser's own traffic (updates, sync, first-run pages), which a
// closed network would only stall on.
import { chromium } from 'playwright-core';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const quietFlags = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    // Headless Chromium has no GPU here: WebGL runs on the software rasteriser.
    '--enable-unsafe-swiftshader',
];

// TESSELLON_CHROMIUM names the browser; otherwise the first of the usual
// names on PATH.
export function findChromium() {
    if (process.env.TESSELLON_CHROMIUM) {
        return process.env.TESSELLON_CHROMIUM;
    }
    for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
        for (const name of ['chromium', 'chromium-browser']) {
            const candidate = path.join(dir, name);
            try {
                accessSync(candidate, constants.X_OK);
                return candidate;
            } catch {
                // not here
            }
        }
    }
    throw new Error('no Chromium found: install Debian\'s chromium or set TESSELLON_CHROMIUM');
}

// A browser with a profile of its own, kept until close(): pages opened in it
// share their origin's storage (IndexedDB, the service worker's cache) as the
// tabs of one browser do. The viewport is the game's design frame, at a pixel
// ratio of 1 unless `scale` says otherwise, so the canvas shows the frame
// pixel for pixel. `hasTouch`
// gives the pages a touch screen besides the mouse.
export async function openBrowser({ width = 768, height = 1280, scale = 1, hasTouch = false, extraArgs = [] } = {}) {
    const profile = mkdtempSync(path.join(tmpdir(), 'tessellon-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: findChromium(),
        headless: true,
        args: [...quietFlags, ...extraArgs],
        viewport: { width, height },
        deviceScaleFactor: scale,
        hasTouch,
    });
    return {
        context,
        profile,
        async close() {
            await context.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}
