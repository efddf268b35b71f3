// A blind learner's whole test by keys alone, on the page as served in headless Chromium. After
// every step the browser's accessibility tree is read through its protocol, as a screen reader
// in the browser is given it, and checked: the focused control's name, role and state; each new
// announcement once and in order; and the marks against what the window shows.
//   node heard.mjs DIST SCREENSHOTS
import fs from 'node:fs';
import path from 'node:path';
import { check, finish, launch, PATIENCE, same, Screen, serve, waitFor } from './page.mjs';

const [dist, shots] = process.argv.slice(2);
Screen.folder = path.join(shots, 'heard');
fs.mkdirSync(Screen.folder, { recursive: true });

const value = (node, name) => node.properties?.find((p) => p.name === name)?.value?.value;

// The tree as the browser gives it: every node kept, by its id, with what a screen reader reads.
class Tree {
    constructor(nodes) {
        this.byId = new Map(nodes.map((n) => [n.nodeId, n]));
        this.nodes = nodes.filter((n) => !n.ignored);
    }
    children(node) {
        return (node.childIds ?? []).map((id) => this.byId.get(id)).filter(Boolean).flatMap((c) => (c.ignored ? this.children(c) : [c]));
    }
    text(node) { return node.name?.value || this.children(node).map((c) => this.text(c)).join(''); }
    find(role, name) { return this.nodes.find((n) => n.role?.value === role && (name === undefined || n.name?.value === name)); }
    all(role) { return this.nodes.filter((n) => n.role?.value === role); }
    // The live regions' lines, in the page's order, each by the element that holds it.
    news() {
        const regions = this.nodes.filter((n) => value(n, 'live') === 'polite' && !value(this.byId.get(n.parentId) ?? {}, 'live'));
        return regions.flatMap((r) => this.children(r).map((line) => ({ id: line.backendDOMNodeId, text: this.text(line) })));
    }
}

// What the screen reader has been told: the lines not heard before, in order.
class Listener {
    constructor(cdp) { this.cdp = cdp; this.heard = new Set(); }
    async tree() { return new Tree((await this.cdp.send('Accessibility.getFullAXTree')).nodes); }
    async fresh(tree) {
        const lines = tree.news().filter((l) => !this.heard.has(l.id));
        lines.forEach((l) => this.heard.add(l.id));
        return lines.map((l) => l.text);
    }
}

const describe = (node) => node ? `${node.role?.value} "${node.name?.value ?? ''}"${(node.properties ?? []).map((p) => ` ${p.name}=${p.value?.value ?? p.value?.relatedNodes?.map((r) => r.text ?? r.backendDOMNodeId).join('|')}`).join('')}` : 'nothing';

// What has the focus for a screen reader: a list's active row, or the control.
function focusOf(tree) {
    const node = tree.nodes.filter((n) => value(n, 'focused')).pop();
    const active = node?.properties?.find((p) => p.name === 'activedescendant')?.value?.relatedNodes?.[0];
    return active ? tree.nodes.find((n) => n.backendDOMNodeId === active.backendDOMNodeId) ?? node : node;
}

async function press(page, ...names) {
    for (const [modifier, key] of names.map((n) => (n.includes('+') ? n.split('+') : [null, n]))) {
        await (modifier && page.keyboard.down(modifier));
        await page.keyboard.press(key);
        await (modifier && page.keyboard.up(modifier));
    }
}

const server = await serve(path.resolve(dist));
const browser = await launch();
const timer = setTimeout(() => { console.error('the case took too long'); process.exit(1); }, 10 * PATIENCE);
try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    const consoleLines = [];
    page.on('console', (message) => consoleLines.push(message.text()));
    const mirrorMisses = () => consoleLines.filter((line) => line.includes('mirror cannot find'));
    await page.goto(server.url);
    const cdp = await page.createCDPSession();
    await cdp.send('Accessibility.enable');
    const ear = new Listener(cdp);
    const started = await waitFor(async () => (await ear.tree()).find('listbox'));
    check('the quiz is in the accessibility tree without any switch', !!started);
    // One step: the keys, then the tree once the focus is where the step leaves it (its role and
    // name) and the news it tells have come; then the step's own checks.
    const step = async (what, keys, { role, name, news = [], then } = {}) => {
        await press(page, ...keys);
        const there = (at) => at?.role?.value === role && (name === undefined || at?.name?.value === name);
        let tree;
        const lines = [];
        await waitFor(async () => { tree = await ear.tree(); lines.push(...(await ear.fresh(tree))); return there(focusOf(tree)) && lines.length >= news.length; }, 20000);
        const at = focusOf(tree);
        check(`${what}: the focus on ${role} "${name ?? '…'}"`, there(at), describe(at));
        check(`${what}: told ${JSON.stringify(news)}`, JSON.stringify(lines) === JSON.stringify(news), lines);
        await then?.(tree, at);
    };
    const rows = (tree, list) => tree.children(tree.find('listbox', list)).map((o) => o.name?.value);
    const pair = async (n, downs, news) => {
        await step(`pair ${n}: a state chosen`, ['Space'], { role: 'option' });
        await step(`pair ${n}: to the capitals`, ['Tab', 'Home', ...Array(downs).fill('ArrowDown')], { role: 'option' });
        await step(`pair ${n}: to Избрах`, ['Tab', 'Tab'], { role: 'button', name: 'Избрах' });
        await step(`pair ${n}: Избрах`, ['Space'], { role: 'button', name: 'Избрах', news });
        await step(`pair ${n}: back to the states`, ['Shift+Tab', 'Shift+Tab', 'Shift+Tab'], { role: 'option' });
    };
    await step('the start', [], { role: 'option', name: 'Айдахо', news: ['KEB е зареден.'], then: (tree) => {
        const named = tree.nodes.map((n) => n.name?.value ?? '').filter((n) => /[A-Za-z]/.test(n.replace(/www\.keb\.example|KEB/g, '')) && !/^(Exit|Color)$/.test(n));
        check('nothing English but "Exit" and "Color"', named.length === 0, named);
        check('"Оцени" is disabled', value(tree.find('button', 'Оцени'), 'disabled') === true, describe(tree.find('button', 'Оцени')));
        check('"Избрах" is described as on the desktop', tree.find('button', 'Избрах')?.description?.value === 'Натиснете бутон за избор', tree.find('button', 'Избрах')?.description);
        check('the hidden menu command is not there', tree.all('menuitem').map((m) => m.name?.value).join() === 'Exit,Color', tree.all('menuitem').map(describe));
        check('the states are the list box\'s 50 rows', tree.children(tree.find('listbox', 'Изрази от лявото поле')).length === 50);
    } });
    await pair(1, 0, ['Остават: 49']);
    let tree = await ear.tree();
    check('after Избрах the rows are the lists\' rows', rows(tree, 'Изрази от лявото поле').length === 49 && !rows(tree, 'Изрази от лявото поле').includes('Айдахо')
        && rows(tree, 'Набор от вече въведени отговори').join() === 'Айдахо Анаполис', rows(tree, 'Набор от вече въведени отговори'));
    await step('the answer chosen', ['Tab', 'Tab', 'Space'], { role: 'option', name: 'Айдахо Анаполис' });
    await step('Върни', ['Tab', 'Tab', 'Space'], { role: 'button', name: 'Върни', news: ['Остават: 50'] });
    await step('back to the states', ['Shift+Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab'], { role: 'option' });
    for (let n = 2; n <= 40; n += 1) {
        await pair(n, n === 2 ? 4 : 0, [n < 40 ? `Остават: ${51 - n}` : 'Остават: 11. Бутонът „Оцени“ е достъпен']);
    }
    // The marks: each told as it shows, "ДА" on green and "НЕ" on red, where the mirror has it.
    const marked = async (tree, word) => {
        const text = tree.all('StaticText').find((n) => n.name?.value === word);
        const box = text && await cdp.send('DOM.getBoxModel', { backendNodeId: tree.byId.get(text.parentId)?.backendDOMNodeId ?? text.backendDOMNodeId });
        const shot = await Screen.of(page, `mark-${word}`);
        const [x, y] = box?.model?.border ?? [0, 0];
        const colour = shot.at(x + 16, y + 2);
        check(`the mark ${word} is in the tree where the window shows it on ${word === 'ДА' ? 'green' : 'red'}`, !!text && same(colour, word === 'ДА' ? [0, 255, 0] : [255, 0, 0]), `${colour}`);
    };
    tree = await ear.tree();
    check('"Оцени" is available', value(tree.find('button', 'Оцени'), 'disabled') === undefined, describe(tree.find('button', 'Оцени')));
    await step('Оцени', ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Space'], { role: 'option', name: 'Айдахо Бойзи', news: ['Верни: 4%. ДА'], then: (tree) => marked(tree, 'ДА') });
    await step('the next answer', ['ArrowDown'], { role: 'option', name: 'Айова Анаполис', news: ['НЕ'], then: (tree) => marked(tree, 'НЕ') });
    await step('the first answer again, Обясни', ['Home', 'Tab', 'Tab', 'Tab', 'Space'], { role: 'button', name: 'Обясни', news: ['ДА', '"Айдахо" е във връзка с "Бойзи "'] });
    await step('the colour window', ['Alt+KeyC'], { role: 'slider', then: (tree, at) => {
        check('the slider goes from 0 to 255 and tells its value', value(at, 'valuemin') === 0 && value(at, 'valuemax') === 255 && value(at, 'valuetext') === '128', describe(at));
        const options = tree.all('radio');
        check('the option buttons tell which one is chosen', options.length === 3 && options.filter((o) => value(o, 'checked') === 'true').length === 1, options.map(describe));
    } });
    await step('the red slider', ['ArrowRight'], { role: 'slider', news: ['Цвят в 10/16-тичен код = 129 /H81'] });
    await step('Запис', ['Control+KeyS'], { role: 'button', name: 'Обясни' });

    // What switch access and voice control do: each control's action through the tree, which
    // the browser makes a click on its element, or a value set on it.
    await page.reload();
    await waitFor(async () => (await ear.tree()).find('listbox'));
    const act = async (role, name, set) => {
        const node = (await ear.tree()).find(role, name);
        const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
        await cdp.send('Runtime.callFunctionOn', { objectId: object.objectId, arguments: [{ value: set }],
            functionDeclaration: 'function (set) { if (set === undefined) { this.click(); } else { this.value = set; this.dispatchEvent(new Event("input", { bubbles: true })); } }' });
    };
    const after = async (what, probe) => check(what, !!(await waitFor(async () => probe(await ear.tree()), 20000)));
    await act('option', 'Аляска');
    await act('option', 'Джуно');
    await after('a state and a capital chosen through the tree', (t) => value(t.find('option', 'Аляска'), 'selected') && value(t.find('option', 'Джуно'), 'selected'));
    await act('button', 'Избрах');
    await after('Избрах pressed through the tree: the answer entered, the counter told', async (t) => rows(t, 'Набор от вече въведени отговори').join() === 'Аляска Джуно' && (await ear.fresh(t)).includes('Остават: 49'));
    await act('menuitem', 'Color');
    await after('"Color" through the tree opens the colour window', (t) => t.all('slider').length === 3);
    await act('slider', (await ear.tree()).all('slider')[0].name.value, 200);
    await after('a slider set through the tree to 200', (t) => value(t.all('slider')[0], 'valuetext') === '200');
    check('the mirror found every page detail it stands on', mirrorMisses().length === 0, mirrorMisses());
    const told = [];
    await act('menuitem', 'Exit');
    await after('"Exit": the end told, and the focus on "Започни отново"', async (t) => {
        told.push(...(await ear.fresh(t)));
        return focusOf(t)?.name?.value === 'Започни отново' && told.includes('Програмата KEB приключи.');
    });
    // A toolkit whose page lacks a detail the mirror stands on: the console says which.
    await Promise.all([page.waitForNavigation(), page.click('#again')]);
    await waitFor(async () => (await ear.tree()).find('listbox'));
    await page.evaluate(() => document.querySelectorAll('#screen *').forEach((e) => e.shadowRoot?.querySelectorAll('.qt-window-a11y-container')
        .forEach((c) => c.classList.remove('qt-window-a11y-container'))));
    await press(page, 'Tab');
    check('a page detail missing is said on the console', !!(await waitFor(() => mirrorMisses().find((l) => l.includes('qt-window-a11y-container')), 20000)), mirrorMisses());
} catch (error) {
    check('the whole test ran to its end', false, String(error?.stack ?? error));
} finally {
    clearTimeout(timer);
    await browser.close();
    server.close();
}
finish();
