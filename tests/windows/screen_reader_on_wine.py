#!/usr/bin/env python3
"""What a Windows screen reader is given by keb.exe, read under Wine 10 by a UI Automation client
of our own (keb_uia_client.exe) from its own process, as NVDA and Narrator read it.

The tree: every control with its control type, Bulgarian name and enabled state, the lists'
rows. The focus: a focus-changed event naming the control or row at each real key. A pair taken
by keys, and the lists current after it (Wine 10 has the patterns as stubs: that is checked,
so that the day it has them this test says so). The news: every text keb.exe hands to Windows
through UiaRaiseNotificationEvent, from Wine's log of that function, in order and each once,
through a whole test by keys.

    screen_reader_on_wine.py WINE_SH PREFIX KEB_EXE CLIENT_EXE LOG_DIR
"""
import os
import re
import subprocess
import sys
import threading
import time

wine_sh, prefix, keb_exe, client_exe, logs = sys.argv[1:6]
os.makedirs(logs, exist_ok=True)
PATIENCE = 60  # seconds a step may take on a busy machine
failures = []

LEFT, RIGHT, ANSWERS = "Изрази от лявото поле", "Изрази от дясното поле", "Набор от вече въведени отговори"
LIST, ITEM, BUTTON, TEXT, EDIT, IMAGE, MENUBAR, MENUITEM = 50008, 50007, 50000, 50020, 50004, 50006, 50010, 50011


def check(what, ok, seen=""):
    print(("ok: " if ok else "FAILED: ") + what + (f" (seen: {seen!r})" if seen != "" else ""),
          flush=True)
    if not ok:
        failures.append(what)


def wait_for(probe):
    deadline = time.monotonic() + PATIENCE
    while not (got := probe()) and time.monotonic() < deadline:
        time.sleep(0.2)
    return got


def client(*args):
    """The client's lines for the commands given, in one run."""
    done = subprocess.run(["bash", wine_sh, prefix, client_exe, *args], capture_output=True,
                          text=True, timeout=PATIENCE * 4)
    lines = done.stdout.replace("\r", "").splitlines()
    errors = [l for l in lines if l.startswith("error\t")]
    check(f"the client did {' '.join(args)[:60]}", done.returncode == 0 and not errors, errors)
    return [l.split("\t") for l in lines]


def contents():
    """The content's pairs, and the lists' order: by their Windows-1251 bytes."""
    source = os.path.join(os.path.dirname(__file__), "..", "..", "content", "builtin_content.cpp")
    pairs = re.findall(r'\{"([^"]*)", "([^"]*)"\}', open(source, encoding="utf-8").read())
    order = lambda texts: sorted(texts, key=lambda t: t.encode("cp1251"))
    return dict(pairs), order(p[0] for p in pairs), order(p[1] for p in pairs)


def told(log):
    """The texts of UiaRaiseNotificationEvent in Wine's log, as the program gave them."""
    escapes = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"'}
    texts = []
    for line in open(log, encoding="utf-8", errors="replace"):
        found = re.search(r'UiaRaiseNotificationEvent \(.*?, L"((?:[^"\\]|\\.)*)"', line)
        if found:
            texts.append(re.sub(r'\\([0-9a-f]{4}|.)', lambda m: chr(int(m[1], 16)) if len(m[1]) == 4
                                else escapes.get(m[1], m[1]), found[1]))
    return texts


def tell(key):
    """A key whose action has news, and the wait for it: a learner who listens to each."""
    before = len(told(log))
    subprocess.run(["xdotool", "key", key])
    wait_for(lambda: len(told(log)) > before)


def rows_of(name):
    """The rows of the list of that name, from the tree: the nodes just below it."""
    nodes = [(int(n[1]), int(n[2]), n[4] if len(n) > 4 else "") for n in client("tree") if n[0] == "node"]
    at = next((i for i, n in enumerate(nodes) if n[1:] == (LIST, name)), None)
    below = []
    if at is None:
        return below
    for depth, kind, text in nodes[at + 1:]:
        if depth <= nodes[at][0]:
            break
        if depth == nodes[at][0] + 1 and kind == ITEM:
            below.append(text)
    return below


log = os.path.join(logs, "keb-uiautomation.log")
quiz = subprocess.Popen(["bash", wine_sh, prefix, keb_exe], stdout=subprocess.DEVNULL,
                        stderr=open(log, "w"), env=dict(os.environ, KEB_WINEDEBUG="fixme+uiautomation"))
try:
    window = wait_for(lambda: subprocess.run(["xdotool", "search", "--name", r"^www\.keb\.example KEB"],
                                             capture_output=True, text=True).stdout.split())
    check("keb.exe shows its window", bool(window))
    capital_of, states, capitals = contents()

    # The tree, as the quiz starts.
    nodes = [(int(n[2]), n[3] == "1", n[4] if len(n) > 4 else "") for n in client("tree") if n[0] == "node"]
    check("the window is named by its title", bool(nodes) and nodes[0][2].startswith("www.keb.example KEB"),
          nodes[:1])
    for want in [(LIST, True, LEFT), (LIST, True, RIGHT), (LIST, True, ANSWERS),
                 (BUTTON, True, "Избрах"), (BUTTON, True, "Върни"), (BUTTON, False, "Оцени"),
                 (BUTTON, True, "Обясни"), (TEXT, True, "Оставащи:"), (EDIT, True, "Указания и обяснения"),
                 (IMAGE, True, "Картина на избраната фраза"), (MENUBAR, True, ""),
                 (MENUITEM, True, "Exit"), (MENUITEM, True, "Color")]:
        check(f"the tree holds {want}", want in nodes or (want[0] == MENUBAR and any(n[0] == MENUBAR for n in nodes)),
              [n for n in nodes if n[2] == want[2]][:2])
    rows = {name: rows_of(name) for name in (LEFT, RIGHT, ANSWERS)}
    check("the lists hold their rows, the answers none", (rows[LEFT], rows[RIGHT], rows[ANSWERS]) ==
          (states, capitals, []), {k: len(v) for k, v in rows.items()})

    # The focus, as real keys move it: the first pair is entered by keys.
    stop = os.path.join(logs, "focus.stop")
    if os.path.exists(stop):
        os.remove(stop)
    follower = subprocess.Popen(["bash", wine_sh, prefix, client_exe, "focus-until", "Z:" + stop.replace("/", "\\")],
                                stdout=subprocess.PIPE, text=True)
    heard = []
    threading.Thread(target=lambda: heard.extend(l.rstrip("\r\n").split("\t") for l in follower.stdout),
                     daemon=True).start()
    check("the client follows the focus", bool(wait_for(lambda: ["following"] in heard)))
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]])
    at = 0
    for key, want in [("Tab", [str(LIST), RIGHT]), ("Down", [str(ITEM), capitals[1]]),
                      ("Tab", [str(LIST), ANSWERS]), ("Tab", [str(BUTTON), "Избрах"])]:
        subprocess.run(["xdotool", "key", key])
        got = wait_for(lambda: next((i for i in range(at, len(heard)) if heard[i] == ["focus", *want]), None))
        check(f"{key}: the focus is told on {want[1]}", got is not None, heard[at:])
        at = got + 1 if got is not None else len(heard)
    tell("space")

    def control():
        """The control the focus was last told on (a row's list keeps it)."""
        told = [h for h in heard if h[0] == "focus" and h[1] != str(ITEM)]
        return told[-1][2] if told else None

    def tab_to(name, back=False):
        for _ in range(12):
            if control() == name:
                return
            before = len([h for h in heard if h[0] == "focus" and h[1] != str(ITEM)])
            subprocess.run(["xdotool", "key", "shift+Tab" if back else "Tab"])
            wait_for(lambda: len([h for h in heard if h[0] == "focus" and h[1] != str(ITEM)]) > before)
        check(f"the keys reach {name}", control() == name, heard[-3:])

    # The lists, current after the pair.
    first = f"{states[0]} {capitals[1]}"
    answers = wait_for(lambda: (lambda a: a if a == [first] else None)(rows_of(ANSWERS))) or rows_of(ANSWERS)
    left, right = rows_of(LEFT), rows_of(RIGHT)
    check("after the pair the lists are current", answers == [first] and left == states[1:] and
          right == capitals[:1] + capitals[2:], answers)

    # Wine 10's client has UI Automation's patterns as stubs (GetCurrentPattern, GetCurrentPatternAs,
    # GetCachedPatternAs; the flat UiaGetPatternProvider is not there at all), so the pairs go by
    # keys. Were they ever implemented, this fails: then take them through the patterns.
    patterns = [p for p in client("patterns") if p[0] == "pattern"]
    check("the patterns are stubs in this Wine (0x80004001)",
          len(patterns) == 3 and all(p[2] == "0x80004001" for p in patterns), patterns)

    # The rest of a whole test by keys: the answer withdrawn ("Върни"), 39 pairs of the first
    # phrase of each list (most of them wrong), "Оцени", two answers' marks and "Обясни".
    tab_to(ANSWERS, back=True)
    subprocess.run(["xdotool", "key", "Home"])
    tab_to("Върни")
    tell("space")
    for _ in range(39):
        tab_to(LEFT, back=True)
        subprocess.run(["xdotool", "key", "Home"])
        tab_to(RIGHT)
        subprocess.run(["xdotool", "key", "Home"])
        tab_to("Избрах")
        tell("space")
    answers = wait_for(lambda: (lambda a: a if len(a) == 39 else None)(rows_of(ANSWERS))) or rows_of(ANSWERS)
    check("39 answers entered by keys", len(answers) == 39, len(answers))

    def mark(answer):
        state = next(s for s in sorted(states, key=len, reverse=True) if answer.startswith(s + " "))
        return state, "ДА" if answer == f"{state} {capital_of[state]}" else "НЕ"

    score = round(100 * [mark(a)[1] for a in answers].count("ДА") / len(states))
    tab_to("Оцени")
    told_before = len(heard)
    tell("space")
    wait_for(lambda: any(h[:2] == ["focus", str(ITEM)] for h in heard[told_before:]))
    tell("Down")
    tell("Home")
    tab_to("Обясни")
    tell("space")
    open(stop, "w").close()
    follower.wait(PATIENCE)
    explained = mark(answers[0])[0]
    expected = (["Остават: 49", "Остават: 50"] +
                [f"Остават: {49 - n}" + (". Бутонът „Оцени“ е достъпен" if n == 38 else "") for n in range(39)] +
                [f"Верни: {score}%. {mark(answers[0])[1]}", mark(answers[1])[1], mark(answers[0])[1],
                 f'"{explained}" е във връзка с "{capital_of[explained]}"'])
    heard_news = wait_for(lambda: (lambda t: t if len(t) >= len(expected) else None)(told(log))) or told(log)
    stub = any("UiaRaiseNotificationEvent" in l and ": stub" in l for l in open(log, errors="replace"))
    check("Wine logs UiaRaiseNotificationEvent as its stub (were it implemented, this check must read "
          "the news another way)", stub)
    check("every news told once, in order, with its text", heard_news == expected,
          [(i, h, e) for i, (h, e) in enumerate(zip(heard_news + [None] * 99, expected)) if h != e][:4])
finally:
    quiz.terminate()
    subprocess.run(["bash", "-c", f"WINEPREFIX='{prefix}' wineserver -k"], capture_output=True)

print(f"{len(failures)} failed" if failures else "all passed")
sys.exit(1 if failures else 0)
