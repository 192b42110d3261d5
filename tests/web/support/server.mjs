// A static file server for the built site on 127.0.0.1, on a free port and
// under a sub-path (the page must work from one), so the browser tests load
// the page as a player's browser would.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
};

// Serves `root` at http://127.0.0.1:PORT/<prefix>/. Resolves to
// { url, requests, serve(root), close() }: `requests` lists every path asked
// for, so a test can tell what came from the network and what from a cache;
// serve() puts another folder (a new build) at the same address.
export async function serveSite(root, prefix = '/tessellon/') {
    let base = path.resolve(root);
    const requests = [];
    const server = createServer(async (req, res) => {
        const pathname = decodeURIComponent(new URL(req.url, 'http://x').pathname);
        requests.push(pathname);
        if (!pathname.startsWith(prefix)) {
            res.writeHead(404).end();
            return;
        }
        let file = path.resolve(base, '.' + path.posix.normalize('/' + pathname.slice(prefix.length)));
        if (file !== base && !file.startsWith(base + path.sep)) {
            res.writeHead(403).end();
            return;
        }
        if (pathname.endsWith('/')) {
            file = path.join(file, 'index.html');
        }
        try {
            const body = await readFile(file);
            res.writeHead(200, {
                'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                'Content-Length': body.length,
                'Cache-Control': 'no-cache',
            });
            res.end(req.method === 'HEAD' ? undefined : body);
        } catch {
            res.writeHead(404).end();
        }
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', resolve);
    });
    const { port } = server.address();
    return {
        url: `http://127.0.0.1:${port}${prefix}`,
        requests,
        serve(folder) {
            base = path.resolve(folder);
        },
        close: () =>
            new Promise((resolve) => {
                server.close(resolve);
                server.closeAllConnections();
            }),
    };
}
