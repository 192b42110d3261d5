// The desktop build of the same game, run headless in the same test run: its
// driver's lines and its replay check are what the page must agree with.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { repoRoot } from './site.mjs';

// TESSELLON_DESKTOP names the program; otherwise the release preset's build.
export function desktopProgram() {
    const program = process.env.TESSELLON_DESKTOP ?? path.join(repoRoot, 'build/release/tessellon');
    if (!existsSync(program)) {
        throw new Error(`no desktop build at ${program}: build the release preset or set TESSELLON_DESKTOP`);
    }
    return program;
}

function inScratch(run) {
    const dir = mkdtempSync(path.join(tmpdir(), 'tessellon-desktop-'));
    try {
        return run(dir);
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

// Runs driver lines headless from fresh records, with `args` besides (a
// `--window` size); returns the JSON lines it printed, parsed, and the PNG of
// each `screenshot` line (by the name given).
export function runScript(lines, screenshots = [], args = []) {
    return inScratch((dir) => {
        const named = new Map(screenshots.map((name) => [name, path.join(dir, `${name}.png`)]));
        const script = lines.map((line) => line.replace(/^screenshot (\S+)$/, (_, n) => `screenshot ${named.get(n)}`));
        const run = spawnSync(desktopProgram(), ['--data-dir', path.join(dir, 'data'), ...args, '--script', '-'], {
            input: script.join('\n') + '\n',
            encoding: 'utf8',
        });
        if (run.status !== 0) {
            throw new Error(`the desktop driver failed (${run.status}): ${run.stderr}`);
        }
        const pictures = Object.fromEntries([...named].map(([n, file]) => [n, readFileSync(file)]));
        return { lines: parseLines(run.stdout), pictures };
    });
}

// `tessellon --replay FILE --headless --out OUT`: the exit status, the line
// it ends on, and the dumps it wrote.
export function replay(file) {
    return inScratch((dir) => {
        const out = path.join(dir, 'out.jsonl');
        const run = spawnSync(desktopProgram(), ['--replay', file, '--headless', '--out', out], { encoding: 'utf8' });
        return {
            status: run.status,
            message: run.stderr.trim().split('\n').pop(),
            lines: existsSync(out) ? parseLines(readFileSync(out, 'utf8')) : [],
        };
    });
}

export function parseLines(text) {
    return text
        .split('\n')
        .filter((line) => line.trim() !== '')
        .map((line) => JSON.parse(line));
}
