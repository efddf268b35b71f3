// Starts KEB on its page: checks that the browser can run it, fetches the program with its
// progress shown, keeps the page's files for the next visit, and says in Bulgarian what went
// wrong when it cannot start. The names of the program's files are written in when the page is
// made, each carrying its content's hash.
'use strict';
(() => {
  const status = document.getElementById('status');
  const message = document.getElementById('message');
  const news = document.getElementById('news');
  const progress = document.getElementById('progress');
  const again = document.getElementById('again');
  const screen = document.getElementById('screen');

  // What the page shows is also told, once, to a screen reader (but for what it showed from the
  // start, which a screen reader reads with the page); a message that ends the program takes the
  // focus to "Започни отново".
  const say = (text, { bar = false, restart = false, told = true } = {}) => {
    message.textContent = text;
    if (told) {
      news.textContent = text;
    }
    progress.hidden = !bar;
    again.hidden = !restart;
    status.hidden = false;
    if (restart) {
      again.focus();
    }
  };
  again.addEventListener('click', () => location.reload());

  // The quiz runs as WebAssembly and draws each window on a canvas of its own (no WebGL is
  // needed): without them it cannot start.
  const canDraw = () => {
    try {
      return !!document.createElement('canvas').getContext('2d');
    } catch (e) {
      return false;
    }
  };
  if (typeof WebAssembly !== 'object') {
    say('Този браузър не поддържа WebAssembly, а KEB се нуждае от него. Отворете теста в по-нов браузър.');
    return;
  }
  if (!canDraw()) {
    say('Този браузър не може да рисува в платно (canvas), а KEB се нуждае от това. Отворете теста в по-нов браузър.');
    return;
  }

  // On a screen smaller than the program's windows (a phone's), the page shows them whole,
  // scaled down as one picture and centred: it is laid out as large as the largest window needs,
  // and the browser shows it zoomed out to the screen. Nothing in the windows is laid out anew.
  // The learner pinches to zoom in and pans with two fingers (one finger is the program's), and
  // the page is fitted again when the phone turns or the page is resized. Where the windows fit,
  // the page is laid out at the screen's own size, as on a computer.
  // The page is fitted from the start to the quiz window as the page first shows it (its design
  // size, with the frame and caption the toolkit draws), so that the first frame is drawn fitted,
  // and then to the sizes the program tells. The page's own messages keep their size on the
  // screen, however the page is zoomed.
  const viewport = document.querySelector('meta[name="viewport"]');
  const AROUND = 8; // pixels of the page left around a window
  const MOST_ZOOM = 5;
  let windows = { width: 750, height: 520 };
  let fitted = '';
  const fit = () => {
    // The screen in the page's pixels at a scale of one, whatever the learner's zoom.
    const seen = window.visualViewport;
    const zoom = seen ? seen.scale : 1;
    document.documentElement.style.setProperty('--zoom', zoom);
    const width = Math.round((seen ? seen.width : innerWidth) * zoom);
    const height = Math.round((seen ? seen.height : innerHeight) * zoom);
    const below = parseFloat(getComputedStyle(screen).bottom) || 0;
    const scale = windows.width > 0 ? Math.min(1, width / (windows.width + 2 * AROUND),
      height / (windows.height + 2 * AROUND + below)) : 1;
    const wanted = scale < 1 ? `width=${Math.ceil(width / scale)}, initial-scale=${scale.toFixed(4)}` : '';
    if (wanted === fitted) {
      return;
    }
    fitted = wanted;
    if (!wanted) {
      viewport.content = 'width=device-width, initial-scale=1';
      return;
    }
    // The whole at once: the learner's zoom is let go for the new fit, then given back.
    viewport.content = `${wanted}, minimum-scale=${scale.toFixed(4)}, maximum-scale=${scale.toFixed(4)}`;
    requestAnimationFrame(() => requestAnimationFrame(() => {
      if (fitted === wanted) {
        viewport.content = `${wanted}, minimum-scale=${scale.toFixed(4)}, maximum-scale=${MOST_ZOOM}`;
      }
    }));
  };
  window.addEventListener('keb-windows', (event) => {
    windows = event.detail;
    fit();
  });
  window.addEventListener('resize', fit);
  window.visualViewport?.addEventListener('resize', fit);
  fit();

  const ended = () => {
    screen.hidden = true;
    say('Програмата KEB приключи.', { restart: true });
  };
  window.addEventListener('keb-ended', ended);

  // Why the program could not be fetched, in the learner's words. Once a visit has kept the
  // page's files, none of this is met: the kept copy starts instead.
  class Unreachable extends Error {}
  const NOT_KEPT = 'KEB още не е запазен на този компютър.';

  // The program, compiled as it comes, with its progress shown. A server that sends nothing for
  // this long has stalled.
  const STALL_MS = 30000;
  const fetchProgram = async () => {
    const stop = new AbortController();
    let stalled = false;
    let watch;
    const rewatch = () => {
      clearTimeout(watch);
      watch = setTimeout(() => { stalled = true; stop.abort(); }, STALL_MS);
    };
    rewatch();
    try {
      let response;
      try {
        response = await fetch('@WASM@', { signal: stop.signal });
      } catch (e) {
        throw new Unreachable(stalled ? `Сървърът не отговаря, а ${NOT_KEPT} Опитайте отново по-късно.`
          : `Няма връзка със сървъра, а ${NOT_KEPT} Проверете връзката и опитайте отново.`);
      }
      if (!response.ok || !response.body) {
        throw new Unreachable(`Сървърът отговори с грешка ${response.status}, а ${NOT_KEPT} Опитайте отново по-късно.`);
      }
      let received = 0;
      let head = null;
      const counted = response.body.pipeThrough(new TransformStream({
        transform(chunk, onward) {
          head ??= chunk.slice(0, 4);
          received += chunk.length;
          rewatch();
          progress.value = Math.min(100, Math.round((100 * received) / @WASM_SIZE@));
          onward.enqueue(chunk);
        },
      }));
      try {
        return await WebAssembly.compileStreaming(new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }));
      } catch (error) {
        if (stalled) {
          throw new Unreachable(`Сървърът спря да отговаря, а ${NOT_KEPT} Опитайте отново по-късно.`);
        }
        // A program begins with "\0asm"; a page of a network's own (a login, a notice) does not.
        if (head && !(head[0] === 0 && head[1] === 0x61 && head[2] === 0x73 && head[3] === 0x6d)) {
          throw new Unreachable(`Сървърът изпрати друго вместо програмата (например страница за вход в мрежата), а ${NOT_KEPT} Влезте в мрежата и опитайте отново.`);
        }
        if (received < @WASM_SIZE@) {
          throw new Unreachable(`Връзката със сървъра прекъсна, а ${NOT_KEPT} Проверете връзката и опитайте отново.`);
        }
        throw error;
      }
    } finally {
      clearTimeout(watch);
    }
  };

  // The page's own files are kept once the program runs, so that the next visit starts without
  // the server; by then the program is in the browser's cache, and is not fetched again for it.
  // The keeper reads and checks every file: it waits until the program has drawn its first
  // frames and the page is idle, so as not to slow the program's start.
  // The keeper's address names the build, so that a new build's keeper is fetched as new however
  // the server answers for the old one.
  const keepForNextVisit = () => {
    if ('serviceWorker' in navigator) {
      const build = document.querySelector('meta[name="keb-build"]').content;
      navigator.serviceWorker.register(`service-worker.js?build=${build}`).catch(() => {});
    }
  };
  const onceStarted = (then) => requestAnimationFrame(() => requestAnimationFrame(() => {
    if ('requestIdleCallback' in window) {
      requestIdleCallback(then, { timeout: 3000 });
    } else {
      setTimeout(then, 500);
    }
  }));

  const start = async () => {
    say('Зареждане на KEB…', { bar: true, told: false });
    try {
      if (typeof qtLoad !== 'function' || typeof window.keb_entry !== 'function') {
        throw new Unreachable(`Сървърът не изпрати файловете на програмата, а ${NOT_KEPT} Опитайте отново по-късно.`);
      }
      await qtLoad({
        qt: {
          module: fetchProgram(),
          entryFunction: window.keb_entry,
          containerElements: [screen],
          onLoaded: () => {
            status.hidden = true;
            news.textContent = 'KEB е зареден.';
            document.body.dataset.state = 'running';
            onceStarted(keepForNextVisit);
          },
          onExit: (exit) => {
            if (exit.crashed) {
              screen.hidden = true;
              say('KEB спря поради грешка. Започнете отново.', { restart: true });
            } else {
              ended();
            }
          },
        },
      });
    } catch (error) {
      console.error(error);
      say(error instanceof Unreachable ? error.message
        : 'KEB не можа да се зареди. Проверете връзката и опитайте отново.', { restart: true });
    }
  };
  // The page's body is all there: this script comes last.
  start();
})();
