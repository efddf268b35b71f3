// Names the page's program files by their content and writes the page around them, so that an
// index.html can only ever load the files of its own build:
//   node stamp.mjs FOLDER VERSION
// FOLDER holds keb.js, keb.wasm, qtloader.js and start.js as built, index.html and
// service-worker.js as templates, and the page's other files. Each program file becomes
// NAME.HASH.EXT; the names, the program's size, the version and the build's mark are written into
// start.js and index.html, and the service worker gets the SHA-256 of every file it keeps.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [folder, version] = process.argv.slice(2);
const at = (name) => path.join(folder, name);
const sha256 = (name) => crypto.createHash('sha256').update(fs.readFileSync(at(name))).digest('hex');
const fill = (name, values) => {
    let text = fs.readFileSync(at(name), 'utf8');
    for (const [key, value] of Object.entries(values)) {
        text = text.replaceAll(`@${key}@`, value);
    }
    fs.writeFileSync(at(name), text);
};
// The file renamed to carry the first 16 digits of its content's hash; its new name.
const stamp = (name) => {
    const ext = path.extname(name);
    const named = `${path.basename(name, ext)}.${sha256(name).slice(0, 16)}${ext}`;
    fs.renameSync(at(name), at(named));
    return named;
};

const wasm = stamp('keb.wasm');
fill('start.js', { WASM: wasm, WASM_SIZE: String(fs.statSync(at(wasm)).size) });
const names = { START_JS: stamp('start.js'), KEB_JS: stamp('keb.js'), QTLOADER_JS: stamp('qtloader.js') };
const files = (dir) => fs.readdirSync(at(dir), { withFileTypes: true })
    .flatMap((e) => (e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)])).sort();
// The build's mark: of everything the page is made of, the version and index.html's template.
// The keeper's sums are taken again after, of index.html as filled in, which it is sent as.
const build = crypto.createHash('sha256').update(JSON.stringify([version,
    ...files('').filter((name) => name !== 'service-worker.js').map((name) => [name, sha256(name)])]))
    .digest('hex').slice(0, 16);
fill('index.html', { ...names, WASM: wasm, VERSION: version, BUILD: build });
const kept = Object.fromEntries(files('').filter((name) => name !== 'service-worker.js').map((name) => [name, sha256(name)]));
fill('service-worker.js', { STORE: build, FILES: JSON.stringify(kept, null, 1) });
