// Serves the page as the README says to host it, on this machine:
//   node scripts/serve_page.mjs FOLDER [PORT]
// and, for the suite, as other servers do and as they fail (serve() below).
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
};

// The content security policy the README gives whoever hosts the page, read from there: every
// example there must give the same one.
export function readmePolicy() {
    const readme = fs.readFileSync(new URL('../README.md', import.meta.url), 'utf8');
    const policies = [...readme.matchAll(/Content-Security-Policy:? "?(default-src[^"\n]*)/g)].map((m) => m[1].trim());
    if (policies.length === 0 || policies.some((p) => p !== policies[0])) {
        throw new Error(`the README's content security policies: ${JSON.stringify(policies)}`);
    }
    return policies[0];
}

const NAMED_BY_CONTENT = /\.[0-9a-f]{16}\.[a-z]+$/;
const PORTAL = '<!doctype html><title>Wi-Fi</title><p>Влезте в мрежата, за да продължите.</p>';

// Serves the page's folder on the loopback, as a web server does:
//   school  (the default) as the README says to host it: each file in the precompressed form the
//           browser takes (brotli, else gzip), the program's files kept for a year, the others
//           revalidated, the README's content security policy
//   plain   as a static server does with its defaults: no Cache-Control, Last-Modified and an
//           ETag made of the file's time and size, no precompressed copies
//   bare    as school, without a policy: for the suite's own test pages
// It answers If-None-Match and If-Modified-Since with 304. A test makes it fail as servers do:
// failing = { how: 'error' | 'portal' | 'stall' | 'cut', only: /PATTERN/ } (503, a captive portal's
// page in place of the file, no answer at all, the connection cut), and stop() and start() take it
// off the network and back. sent() counts the bytes it has sent, fetched() the full answers for
// each path.
export async function serve(folder, { headers: kind = 'school', port: asked = 0, host = '127.0.0.1' } = {}) {
    const policy = kind === 'school' ? readmePolicy() : null;
    const sockets = new Set();
    const counts = new Map();
    let sentBefore = 0;
    const state = { failing: null };
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const failing = state.failing;
        if (failing && (!failing.only || failing.only.test(name))) {
            if (failing.how === 'stall') {
                return; // never answered
            }
            if (failing.how === 'cut') {
                request.socket.destroy();
                return;
            }
            if (failing.how === 'error') {
                response.writeHead(503, { 'Content-Type': 'text/html; charset=utf-8', 'Retry-After': '3600' }).end('<p>Поддръжка</p>');
                return;
            }
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' }).end(PORTAL);
            return;
        }
        let file = path.join(folder, name.endsWith('/') ? `${name}index.html` : name);
        if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        const stat = fs.statSync(file);
        const headers = { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream', 'Last-Modified': stat.mtime.toUTCString() };
        if (kind === 'plain') {
            headers.ETag = `"${Math.floor(stat.mtimeMs / 1000).toString(16)}-${stat.size.toString(16)}"`;
        } else {
            headers['Cache-Control'] = NAMED_BY_CONTENT.test(name) ? 'public, max-age=31536000, immutable' : 'no-cache';
            headers.Vary = 'Accept-Encoding';
            const accepts = request.headers['accept-encoding'] ?? '';
            for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
                if (accepts.includes(encoding) && fs.existsSync(file + suffix)) {
                    file += suffix;
                    headers['Content-Encoding'] = encoding;
                    break;
                }
            }
            headers.ETag = `"${crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex').slice(0, 16)}"`;
        }
        if (policy) {
            headers['Content-Security-Policy'] = policy;
        }
        if (request.headers['if-none-match'] === headers.ETag
            || (!request.headers['if-none-match'] && request.headers['if-modified-since'] === headers['Last-Modified'])) {
            response.writeHead(304, headers).end();
            return;
        }
        counts.set(name, (counts.get(name) ?? 0) + 1);
        response.writeHead(200, headers);
        fs.createReadStream(file).pipe(response);
    });
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => { sentBefore += socket.bytesWritten; sockets.delete(socket); });
    });
    const listen = (port) => new Promise((resolve, reject) => { server.once('error', reject); server.listen(port, host, resolve); });
    await listen(asked);
    const port = server.address().port;
    return {
        url: `http://${host}:${port}/`,
        set failing(how) { state.failing = how; },
        sent: () => sentBefore + [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0),
        fetched: (pattern) => [...counts].filter(([name]) => pattern.test(name)).reduce((sum, [, n]) => sum + n, 0),
        // Off the network: nothing listens on the port, and the connections open are closed.
        stop: () => { server.close(); for (const s of sockets) { s.destroy(); } },
        start: () => listen(port),
        close: () => { server.close(); for (const s of sockets) { s.destroy(); } },
    };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [folder, port = '8080'] = process.argv.slice(2);
    const server = await serve(path.resolve(folder), { port: Number(port), host: 'localhost' });
    console.log(`KEB is served at ${server.url} (Ctrl+C stops it).`);
}
