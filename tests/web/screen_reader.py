#!/usr/bin/python3
"""A blind learner's whole test by keys on the page as served, with the screen reader Orca beside
Chromium (with its window) on the display's session, as on a Bulgarian desktop; after each step
Orca must have said what a sighted learner sees there.

    screen_reader.py DIST      (on display_server.sh run, with Chromium, node and Orca)
"""

import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "long"))
from quiz_over_atspi import Failure, Listener, expect, wait_for  # noqa: E402

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "serve_page.mjs")

# Orca 45 and later tell their speech only through their debug messages. And Debian 13's speech
# server, with its module that speaks nowhere, never answers Orca's second message, on which Orca
# then waits for ever: here Orca has no speech server, and what it would say goes to the log.
SPEECH_LOG_HOOK = """from orca import debug as _debug, speech as _speech
_print = _debug.print_message
def _logged(level, text, timestamp=False, stack=False):
    if text.startswith("SPEECH OUTPUT"):
        with open(%r, "a", encoding="utf-8") as log:
            log.write(text + "\\n")
    _print(level, text, timestamp, stack)
_debug.print_message = _logged
_speech.init = lambda: None
"""


class Orca(Listener):
    hook = SPEECH_LOG_HOOK
    switches = ["-d", "braille"]

    def hear_all(self, *words):
        """Waits until each of the words was said since the last step, in any order."""
        start = self.read
        try:
            wait_for(lambda: all(any(w in line for line in self.spoken()[start:]) for w in words),
                     "the screen reader to say %r" % (words,))
        except Failure:
            raise Failure("the screen reader did not say all of %r; since the last step it said:\n  %s"
                          % (words, "\n  ".join(self.spoken()[start:]))) from None
        self.last, self.read = start, len(self.spoken())

    def step(self, keys, *words):
        """Keys, then each of the words heard in turn."""
        self.press(*keys, pause=0.2)
        for w in words:
            self.hear(w)


def serve(dist):
    server = subprocess.Popen(["node", SERVER, dist, "0"], stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    expect("http://" in line, "the page's server did not start: %r" % line)
    return server, line.split()[4]


def chromium(folder, url, env):
    # A profile of the run's own, that offers no translation of the Bulgarian page.
    profile = os.path.join(folder, "profile")
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
        json.dump({"translate": {"enabled": False}}, preferences)
    return subprocess.Popen(
        ["chromium", "--no-sandbox", "--test-type", "--lang=bg", "--disable-infobars",
         "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
         "--force-renderer-accessibility", "--app=" + url],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def blind_learner(orca):
    # The page loads: its loading is told, then its end, and the states' list with its row.
    orca.hear_all("Зареждане на KEB…", "KEB е зареден.", "Изрази от лявото поле", "Айдахо")
    # Every Tab stop, from the first key on, says what it is.
    for stop in ["Изрази от дясното поле", "Набор от вече въведени отговори", "Избрах бутон",
                 "Върни бутон", "Указания и обяснения", "Обясни бутон",
                 "Картина на избраната фраза", "Изрази от лявото поле"]:
        orca.step(["Tab"], stop)
    # A pair entered and withdrawn, each step heard.
    orca.step(["Tab"], "Изрази от дясното поле", "Анаполис")
    orca.step(["Tab", "Tab"], "Избрах бутон")
    orca.step(["Space"], "Остават: 49")
    orca.step(["ShiftTab"], "Набор от вече въведени отговори", "Айдахо Анаполис")
    orca.step(["Space"], "избрано")
    orca.step(["Tab", "Tab"], "Върни бутон")
    orca.step(["Space"], "Остават: 50")
    orca.step(["ShiftTab"] * 4, "Изрази от лявото поле", "Айдахо")
    # Then 39 pairs, each the first state left, with its own capital the first time, the first
    # capital left after; each row chosen is told, and each counter.
    for n in range(2, 41):
        orca.step(["Space"], *(["избрано"] if n > 2 else []))
        orca.step(["Tab", "Home"] + ["Down"] * (4 if n == 2 else 0), "Изрази от дясното поле",
                  *(["Бойзи"] if n == 2 else []))
        counter = "Остават: %d" % (51 - n) if n < 40 else "Остават: 11. Бутонът „Оцени“ е достъпен"
        orca.step(["Tab", "Tab", "Space"], counter)
        orca.step(["ShiftTab"] * 3, "Изрази от лявото поле")
    orca.step(["Tab"] * 5, "Оцени бутон")
    orca.step(["Space"], "Верни: 4%. ДА")
    orca.step(["Down"], "НЕ")
    orca.step(["Home", "Tab", "Tab", "Tab"], "Обясни бутон")
    orca.step(["Space"], '"Айдахо" е във връзка с "Бойзи "')
    orca.step(["Alt+C"], "Формиране на цвят/избор на шрифт")
    orca.step(["Right"], "Цвят в 10/16-тичен код = 129 /H81")
    orca.step(["Escape"], "Обясни бутон")
    orca.press("Alt+E")
    orca.hear_all("Програмата KEB приключи.", "Започни отново бутон")
    # The loading was told once, and its end; each news once, never again with others.
    spoken = orca.spoken()
    for words in ("Зареждане на KEB…", "KEB е зареден."):
        told = sum(words in line for line in spoken)
        expect(told == 1, "%r was said %d times" % (words, told))
    again = [line for line in spoken if line.count("Остават:") > 1]
    expect(not again, "news said again with others:\n  " + "\n  ".join(again))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        server, url = serve(os.path.abspath(sys.argv[1]))
        orca = browser = None
        try:
            orca = Orca(folder)
            browser = chromium(folder, url, orca.env)
            blind_learner(orca)
        except Failure as failure:
            print("FAILED: " + str(failure), file=sys.stderr)
            return 1
        finally:
            for process in (browser, server):
                if process:
                    process.kill()
                    process.wait()
            if orca:
                orca.stop()
    print("A test taken by keys on the page with a screen reader: every step heard as expected.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
