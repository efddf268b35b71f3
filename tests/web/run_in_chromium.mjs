// Runs a window test program built for the browser in headless Chromium, on the toolkit's own
// browser platform:
//   node run_in_chromium.mjs PROGRAM.js [ARGUMENT...]
// The program's output comes out here, and its status becomes this process's. Listing the tests
// makes no window: that runs under node.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { launch, PATIENCE, serve } from './page.mjs';

const [program, ...args] = process.argv.slice(2);
if (args.includes('--gtest_list_tests')) {
    const listed = spawnSync(process.execPath, [new URL('run_in_node.mjs', import.meta.url).pathname, program, ...args], { stdio: 'inherit' });
    process.exit(listed.status ?? 1);
}
const folder = path.dirname(path.resolve(program));
const name = path.basename(program, '.js');
const page = `run-${name}.html`;
fs.writeFileSync(path.join(folder, page), `<!doctype html><html lang="bg"><body style="margin:0">
<div id="screen" style="position:absolute;inset:0"></div>
<script src="${name}.js"></script><script src="qtloader.js"></script>
<script>
window.done = new Promise((resolve) => {
  qtLoad({ arguments: ${JSON.stringify(args)},
    print: (text) => console.log(text), printErr: (text) => console.error(text),
    qt: { entryFunction: window.${name}_entry, containerElements: [document.getElementById('screen')],
          // A main that returns ends the program with its status ("exit(N)").
          onExit: (exit) => resolve(exit.code ?? Number(/exit\\((\\d+)\\)/.exec(exit.text ?? '')?.[1] ?? 1)) } })
    .catch((error) => { console.error(String(error)); resolve(1); });
});
</script></body></html>`);

const server = await serve(folder, { headers: 'bare' });
const browser = await launch();
let status = 1;
try {
    const tab = await browser.newPage();
    await tab.setViewport({ width: 1280, height: 1024 });
    tab.on('console', (message) => (message.type() === 'error' ? process.stderr : process.stdout).write(`${message.text()}\n`));
    tab.on('pageerror', (error) => process.stderr.write(`${error}\n`));
    await tab.goto(server.url + page);
    status = await tab.evaluate(() => window.done, { timeout: 10 * PATIENCE });
} finally {
    await browser.close();
    server.close();
}
process.exitCode = status;
