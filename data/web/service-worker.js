// Keeps one build of the page whole, so that after one visit the quiz starts whatever the server
// does: gone, an error, a page of its own in place of the file asked for (a network's login), or
// no answer at all. Written when the page is made: the build's store and, for every file it
// keeps, the SHA-256 of its content. A new build brings a new store, kept whole before it is
// used; the old one goes then, and no other store on the site is touched.
'use strict';
const FILES = @FILES@;
const SCOPE = self.registration.scope;
const OURS = `keb ${SCOPE} `;
const STORE = `${OURS}@STORE@`;
// The names of the stores an earlier version of this page kept.
const FORMER = /^keb-[0-9a-f]{16}$/;
// How long the server may take to answer before the kept copy is used.
const PATIENCE_MS = 4000;
// A program file's name carries its content's hash: it never changes.
const NAMED_BY_CONTENT = /\.[0-9a-f]{16}\.[a-z]+$/;

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
const sha256 = async (response) => hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));

// Every file, each checked against its hash; a file named by its content may come from the
// browser's cache (the page has just fetched the program), the others are fetched anew.
self.addEventListener('install', (event) => event.waitUntil((async () => {
    const store = await caches.open(STORE);
    try {
        for (const [name, sum] of Object.entries(FILES)) {
            const response = await fetch(name, { cache: NAMED_BY_CONTENT.test(name) ? 'default' : 'no-store' });
            if (!response.ok || response.redirected || (await sha256(response)) !== sum) {
                throw new Error(`${name} is not this build's`);
            }
            await store.put(name, response);
        }
    } catch (error) {
        await caches.delete(STORE);
        throw error;
    }
    await self.skipWaiting();
})()));

self.addEventListener('activate', (event) => event.waitUntil((async () => {
    for (const name of await caches.keys()) {
        if ((name.startsWith(OURS) && name !== STORE) || FORMER.test(name)) {
            await caches.delete(name);
        }
    }
    await self.clients.claim();
})()));

const kept = (name) => caches.match(name, { cacheName: STORE });

// Is this the file asked for? It came without a detour, and it is not a page of some other's:
// the page's own index.html bears its build's mark, and no other file kept is sent as HTML
// where it is not one.
const isOurs = async (name, response) => {
    if (!response.ok || response.redirected) {
        return false;
    }
    const html = (response.headers.get('Content-Type') ?? '').startsWith('text/html');
    if (name === 'index.html') {
        return html && (await response.clone().text()).includes('<meta name="keb-build"');
    }
    return html === name.endsWith('.html');
};

// The server's answer when it is the file and comes in time; else the kept copy; with none kept,
// whatever the server answers, however late.
const fresh = async (request, name) => {
    const network = fetch(request.url, { cache: 'no-store', credentials: 'same-origin' });
    const late = new Promise((resolve) => { setTimeout(resolve, PATIENCE_MS, 'late'); });
    const got = await Promise.race([network.catch(() => 'failed'), late]);
    if (got instanceof Response && (await isOurs(name, got))) {
        return got;
    }
    return (await kept(name)) ?? network;
};

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET' || !request.url.startsWith(SCOPE)) {
        return;
    }
    let name = decodeURIComponent(new URL(request.url).pathname.slice(new URL(SCOPE).pathname.length));
    if (request.mode === 'navigate' && name === '') {
        name = 'index.html';
    }
    if (!(name in FILES)) {
        return; // not the page's: the browser fetches it as ever (a new build's files among them)
    }
    event.respondWith(NAMED_BY_CONTENT.test(name)
        ? kept(name).then((copy) => copy ?? fetch(request))
        : fresh(request, name));
});
