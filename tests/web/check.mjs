// The browser check of the web build, in headless chromium on a landscape phone: check.mjs URL OUT [STEP...]
// Each step prints one line, "ok" or what went wrong; screenshots go to OUT. The steps:
//   page        the first frame, at the device's pixel ratio; the manifest and its icons; the
//               fallback font fetched after it
//   sound       held back as a phone's browser does, the sound starts on the next tap
//   flow        boot, the policy opened in a new tab and accepted, home, one player, a song, notes
//               passed by touch (the phone vibrating), the run lost, Home again
//   two         both players' fingers in one touch event reach both sides of the two-player round
//   portrait    the "turn your phone" hint in portrait, the game paused behind it
//   back        the phone's back gesture (the history's Back) is Escape: it pauses a round, and
//               resumes it, and the page stays
//   fullscreen  F11 and the page's button
//   adclose     a tap on the right end of a full-screen ad's Close (the rewarded video's, the
//               interstitial's) closes the ad; on every screen of every step, no control of the
//               page lies over a button of the game's
//   address     a bad option in the page's address, or one that makes no sense in a page, shows its
//               line over the canvas and stops the game
//   tabs        a second tab says that another is open and saves nothing; once the first has
//               closed it takes the records over, and what the first saved survives both
//   touch       on a touch screen no key hints, key letters or focus marker until a key is
//               pressed, and the policy, home and song list speak of tapping
//   console     the game's log lines reach the console at their levels without terminal colours,
//               and the saved data is synced once at a time, over a start and a reload
//   reload      the policy consent, a switched-off sound switch and a song unlocked by its rewarded
//               video survive a reload
//   offline     with the network cut, a second visit boots from the service worker, says which
//               songs need the network and plays song 01, played before; a new build on the
//               server comes at the next launch, not under a page already open
//   timing      (only when asked) five first visits at 20 Mbit/s and 40 ms, each with a fresh
//               profile: the bytes loaded before the first frame, the first frame, and song 01's
//               round ready after its Play, as medians; then the player bot's round for ten
//               seconds from the game's own --frame-times log: the work of a frame and the time
//               between presents, as medians and 95th percentiles
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { CheckFailure, expect, find, launch, objects, open, passes, phone, picture, playLanes, serve, shown, sleep, steady, tap, trace, traced, until } from "./page.mjs";

const [url, out, ...wanted] = process.argv.slice(2);
const verbose = process.env.WEB_CHECK_VERBOSE ? (line) => console.log(line) : () => {};
const withTrace = (query = "") => `${url}?trace=/trace.jsonl${query ? "&" + query : ""}`;
const oneLanes = ["Left", "Up", "Down", "Right"].map((lane) => [`Checks/Check${lane}`, `ButtonPanel/${lane}`]);
const twoLanes = [...oneLanes, ...["Left2", "Up2", "Down2", "Right2"].map((lane) => [`Checks/Check${lane}`, `ButtonPanel/${lane}`])];

// A browser whose player has accepted the policy already, on the home scene.
async function atHome(browser, query = "", address = withTrace(query)) {
  const page = await open(browser, address, { log: verbose });
  await tap(page, "AcceptPolicyBtn");
  await find(page, "PlayOnePlayer");
  return page;
}

// Up to the round's first note: a mode, the first song, the tap that starts it.
async function startRound(page, mode) {
  await tap(page, mode);
  await tap(page, "SongList/01/Play");
  await tap(page, "TapToPlayPanel");
}

// The page reloaded, back on the home scene (its policy accepted before).
async function reloadHome(page) {
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.lumbraFirstFrame, { timeout: 60000, polling: 50 });
  await traced(page, { ev: "scene", name: "MHome" });
}

// Song 03, locked, unlocked by its rewarded video watched to the end (needs ads that load at once
// and a short video, and every load filled, as the simulated networks otherwise fill by chance:
// quickAds), which starts it.
const quickAds = "ads=delay=0,fill=1,orbis.init=0,video=1";
async function unlockSong03(page) {
  await tap(page, "PlayOnePlayer");
  await traced(page, { ev: "scene", name: "Round" });
  await tap(page, await steady(page, "SongList/03/AdsToPlay"));
  await traced(page, { ev: "ad", op: "show" });
  await traced(page, { ev: "ad", op: "rewarded" });
  await tap(page, await steady(page, "AdCloseButton"));
  await traced(page, { ev: "ad", op: "closed" });
  await find(page, "TapToPlayPanel");
}

// Whether song 03 is unlocked in the one-player list, from home.
async function song03Unlocked(page) {
  await tap(page, await steady(page, "PlayOnePlayer"));
  await traced(page, { ev: "scene", name: "Round" });
  await steady(page, "SongList/03/Play");
  return (await objects(page, "SongList/03/AdsToPlay")).length === 0;
}

const steps = {
  async page() {
    const { browser, close } = await launch({ sound: true });
    try {
      const page = await open(browser, url, { log: verbose });
      const drawn = await page.evaluate(() => ({
        canvas: [canvas.width, canvas.height],
        css: [canvas.clientWidth, canvas.clientHeight],
        ratio: devicePixelRatio,
      }));
      expect(drawn.canvas[0] === drawn.css[0] * drawn.ratio && drawn.canvas[1] === drawn.css[1] * drawn.ratio,
             `the canvas is drawn at ${drawn.canvas.join("x")} for ${drawn.css.join("x")} CSS pixels at ratio ${drawn.ratio}`);
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const text = await (await fetch(link.href)).json();
        const icons = await Promise.all(text.icons.map(async (icon) => {
          const bitmap = await createImageBitmap(await (await fetch(new URL(icon.src, link.href))).blob());
          return `${bitmap.width}x${bitmap.height}` === icon.sizes;
        }));
        return { display: text.display, orientation: text.orientation, icons };
      });
      expect(manifest.display === "fullscreen" && manifest.orientation === "landscape", "the manifest asks for landscape, fullscreen");
      expect(manifest.icons.length >= 2 && manifest.icons.every(Boolean), "every icon of the manifest has the size it says");
      await steady(page, "AcceptPolicyBtn");
      await picture(page, `${out}/first-frame.png`);
      // Not needed for the first frame, the fallback font for Chinese, Japanese and Korean follows it.
      await until(page, () => FS.analyzePath("/content/fonts/fallback.ttf").exists, "the fallback font was not fetched after the first frame");
      return `first frame ${Math.round(page.firstFrame)} ms after navigation; canvas ${drawn.canvas.join("x")} at ratio ${drawn.ratio}`;
    } finally {
      await close();
    }
  },

  async sound() {
    const { browser, close } = await launch();
    try {
      const page = await open(browser, url, { log: verbose });
      // Headless chromium lets any page play, so the check holds the sound back itself, as a
      // phone's browser does before the first tap, and again later, as one does when a call
      // comes in: each time the next tap must start it.
      for (const when of ["the first tap", "a later tap"]) {
        const held = await page.evaluate(() => Module.SDL2.audioContext.suspend().then(() => Module.SDL2.audioContext.state));
        expect(held === "suspended", `the sound could not be held back (${held})`);
        await tap(page, { x: 20, y: 200 });
        await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", { timeout: 5000 })
          .catch(() => { throw new CheckFailure(`${when} did not start the sound`); });
      }
      return "held back, the sound starts again on the next tap, every time";
    } finally {
      await close();
    }
  },

  async flow() {
    const { browser, close } = await launch({ sound: true });
    try {
      // What the game asks of the browser: its vibrations and the tabs it opens.
      const prepare = () => {
        window.asked = { vibrate: [], open: [] };
        navigator.vibrate = (ms) => window.asked.vibrate.push(ms) > 0;
        window.open = (...args) => { window.asked.open.push(args); return null; };
      };
      const page = await open(browser, withTrace(), { log: verbose, prepare });
      await steady(page, "AcceptPolicyBtn");
      await picture(page, `${out}/boot-policy.png`);
      await tap(page, "PolicyBtn");
      await until(page, () => window.asked.open.length > 0, "the policy button opened no tab", { timeout: 5000 });
      const opened = await page.evaluate(() => window.asked.open);
      expect(opened.length === 1 && opened[0][0] === "https://example.com/lumbra/privacy-policy" && opened[0][1] === "_blank" &&
             /noopener/.test(opened[0][2]), `the policy button opened ${JSON.stringify(opened)}, not the policy in a new tab`);
      await tap(page, "AcceptPolicyBtn");
      await traced(page, { ev: "scene", name: "MHome" });
      await steady(page, "PlayOnePlayer");
      await picture(page, `${out}/home.png`);
      await startRound(page, "PlayOnePlayer");
      await traced(page, { ev: "click", path: "UI/InGameScreen/TapToPlayPanel" });
      let shot = false;
      const rows = await playLanes(page, {
        notes: ["NoteParent/NoteLeft", "NoteParent/NoteUp", "NoteParent/NoteDown", "NoteParent/NoteRight"],
        lanes: oneLanes,
        done: (rows) => {
          if (!shot && passes(rows).length >= 3) shot = picture(page, `${out}/round.png`);
          return passes(rows).length >= 5;
        },
      });
      await shot;
      const passed = passes(rows).length;
      const buzzes = await page.evaluate(() => window.asked.vibrate);
      expect(buzzes.filter((ms) => ms === 200).length >= passed, `${passed} passes but the phone vibrated ${JSON.stringify(buzzes)}`);
      // Hands off: the fourth miss ends the run, and its end screen goes Home.
      await find(page, "EndGameScreen/HomeButton", 40000);
      await tap(page, await steady(page, "EndGameScreen/HomeButton"));
      await traced(page, { ev: "scene", name: "MHome" }, 20000, 2)
        .catch(() => { throw new CheckFailure("the end screen's Home button did not go back to the home scene"); });
      expect(page.errors.length === 0, `the page failed: ${page.errors.join("; ")}`);
      return `boot, the policy in a new tab and accepted, home, one player, song 01, ${passed} notes passed by touch (each a vibration), the run lost, home again`;
    } finally {
      await close();
    }
  },

  async two() {
    const { browser, close } = await launch({ sound: true });
    try {
      const page = await atHome(browser);
      await startRound(page, "PlayTwoPlayers");
      // One touch event with a finger on each side, both passing their notes in the same frame.
      const together = (rows) => {
        const frames = new Map();
        for (const row of passes(rows)) {
          const side = row.path.includes("2/") ? 2 : 1;
          frames.set(row.frame, (frames.get(row.frame) || 0) | side);
        }
        return [...frames.values()].filter((sides) => sides === 3).length;
      };
      let shot = false;
      const rows = await playLanes(page, {
        notes: ["NoteParent/Note2pLeft", "NoteParent/Note2pUp", "NoteParent/Note2pDown", "NoteParent/Note2pRight"],
        lanes: twoLanes,
        done: (rows) => {
          if (!shot && together(rows) >= 1) shot = picture(page, `${out}/round2p.png`);
          return together(rows) >= 3;
        },
      });
      await shot;
      return `${together(rows)} frames in which one two-finger touch passed both players' notes`;
    } finally {
      await close();
    }
  },

  async portrait() {
    const { browser, close } = await launch({ sound: true });
    try {
      const page = await atHome(browser);
      const hint = () => page.evaluate(() => getComputedStyle(document.getElementById("turn")).display);
      expect((await hint()) === "none", "the hint shows in landscape");
      await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false });
      await until(page, () => getComputedStyle(document.getElementById("turn")).display === "flex", "no hint in portrait", { timeout: 5000 });
      await picture(page, `${out}/portrait.png`);
      await traced(page, { ev: "pause", value: true }, 5000);
      await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
      await traced(page, { ev: "pause", value: false }, 5000);
      expect((await hint()) === "none", "the hint stays in landscape");
      return "the hint shows in portrait and the game pauses behind it until landscape again";
    } finally {
      await close();
    }
  },

  async back() {
    const { browser, close } = await launch({ sound: true });
    try {
      const page = await atHome(browser);
      await startRound(page, "PlayOnePlayer");
      await find(page, "NoteParent/NoteLeft", 15000).catch(() => find(page, "NoteParent/NoteUp", 5000));
      const address = page.url();
      await page.goBack();
      await steady(page, "PausePanel/ResumeButton")
        .catch(() => { throw new CheckFailure("the back gesture in a round did not pause it"); });
      await picture(page, `${out}/back-paused.png`);
      await page.goBack();
      await until(page, () => Module.objects("PausePanel").length === 0, "a second back gesture did not resume the round", { timeout: 5000 });
      expect(page.url() === address && (await page.evaluate(() => Boolean(window.lumbraFirstFrame))), "the back gesture left the page");
      return "the back gesture pauses the round and, again, resumes it; the page stays";
    } finally {
      await close();
    }
  },

  async fullscreen() {
    const { browser, close } = await launch({ sound: true });
    try {
      const page = await open(browser, url, { log: verbose });
      await page.keyboard.press("F11");
      await page.waitForFunction(() => document.fullscreenElement, { timeout: 5000 })
        .catch(() => { throw new CheckFailure("F11 did not make the page fullscreen"); });
      await tap(page, await page.evaluate(() => {
        const box = document.getElementById("fullscreen").getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
      }));
      await until(page, () => !document.fullscreenElement, "the page's button did not leave fullscreen", { timeout: 5000 });
      return "F11 enters fullscreen, the page's button leaves it";
    } finally {
      await close();
    }
  },

  async adclose() {
    const { browser, close } = await launch({ sound: true });
    try {
      const page = await atHome(browser, quickAds);
      await tap(page, "PlayOnePlayer");
      await traced(page, { ev: "scene", name: "Round" });
      await tap(page, await steady(page, "SongList/03/AdsToPlay"));
      await traced(page, { ev: "ad", op: "show" });
      await closeByRightEnd(page, { ev: "ad", op: "closed" }, "ad-open", "the ad");
    } finally {
      await close();
    }
    await interstitialClose();
    return "a tap on the right end of the Close of the rewarded video, and of the interstitial, closes the ad, and the page's button is not in the way";
  },

  async address() {
    const { browser, close } = await launch();
    try {
      const cases = [
        ["fps=nan", "lumbra: option --fps: 'nan' is not a valid value"],
        ["--fps=nan", "lumbra: option --fps: 'nan' is not a valid value"],
        ["size=99999x99999", "lumbra: option --size: '99999' is not a valid value"],
        ["bogus", "lumbra: unknown option --bogus"],
        ["data-dir=/etc", "lumbra: option --data-dir makes no sense in a page: the records live in the browser's storage"],
      ];
      for (const [query, line] of cases) {
        const page = await open(browser, `${url}?${query}`, { log: verbose, frame: false });
        await until(page, () => window.lumbraStopped, `?${query} did not stop the game with a line on the page`, { timeout: 60000 });
        // The notice follows the canvas in the page, so that it lies over it.
        const shown = await page.evaluate(() => {
          const notice = document.getElementById("notice");
          return { text: notice.textContent, drawn: Boolean(window.lumbraFirstFrame),
                   visible: getComputedStyle(notice).display !== "none" && notice.getBoundingClientRect().height > 0 &&
                            Boolean(canvas.compareDocumentPosition(notice) & Node.DOCUMENT_POSITION_FOLLOWING) };
        });
        expect(shown.text === line, `?${query} shows "${shown.text}", not "${line}"`);
        expect(shown.visible && !shown.drawn, `?${query}: the line is not shown over the canvas, or the game went on`);
        await page.close();
      }
      return `${cases.length} bad addresses each show their line over the canvas and stop`;
    } finally {
      await close();
    }
  },

  async tabs() {
    const { browser, close } = await launch({ sound: true });
    try {
      const first = await atHome(browser, quickAds);
      await traced(first, { ev: "audio", op: "mute", path: "SOUND EFFECT", mute: false });
      const second = await open(browser, withTrace(), { log: verbose });
      await until(second, () => Module.lumbraReadOnly && getComputedStyle(document.getElementById("another")).display !== "none",
                  "the second tab does not say that another tab is open", { timeout: 5000 });
      const said = await second.evaluate(() => document.getElementById("another").textContent);
      expect(said === "Lumbra is open in another tab: this one does not save", `the second tab says "${said}"`);
      expect(!(await first.evaluate(() => Module.lumbraReadOnly)), "the first tab does not save either");
      await picture(second, `${out}/second-tab.png`);
      // The first unlocks song 03; the second, which read the records before that, switches the
      // sound off, which it does not save.
      // A tab in the background gets no frames and no touches: each is brought to the front to play.
      await first.bringToFront();
      await unlockSong03(first);
      await second.bringToFront();
      await steady(second, "SoundSwitch");
      await tap(second, "SoundSwitch");
      await traced(second, { ev: "audio", op: "mute", path: "SOUND EFFECT", mute: true });
      // With the first tab gone the second owns the records: it starts again to read them.
      await first.close();
      expect(await owns(second), "the second tab did not take over the records once the first had closed");
      await second.close();
      const third = await open(browser, withTrace(), { log: verbose });
      await traced(third, { ev: "scene", name: "MHome" });
      const sound = (await trace(third)).filter((r) => r.ev === "audio" && r.op === "mute" && r.path === "SOUND EFFECT").pop();
      expect(sound && sound.mute === false, "the second tab's switch was saved although it did not own the records");
      expect(await song03Unlocked(third), "the song the first tab unlocked was locked again once both tabs had closed");
      return "the second tab says so and saves nothing, takes the records over once the first has gone, and the first tab's unlock survives both";
    } finally {
      await close();
    }
  },

  async touch() {
    const { browser, close } = await launch({ sound: true });
    try {
      const page = await open(browser, withTrace(), { log: verbose });
      // The marker moves in beside the button it marks: any focus marker inside the screen.
      const marker = async (screen) => (await objects(page, "Focus")).some((o) => o.path.startsWith(screen + "/"));
      const says = async (name, text, what) => {
        const now = await shown(page, name);
        expect(now === text, `${what} says ${JSON.stringify(now === undefined ? "what its scene says" : now)}, not ${JSON.stringify(text)}`);
      };
      await steady(page, "AcceptPolicyBtn");
      await says("PolicyPopup/Body", "Lumbra keeps your settings and the songs you unlocked on this device only. Ads come from our " +
                 "ad partners, who may use your device's advertising identifier. Tap Read the policy for the details, and Accept to play.",
                 "the policy");
      expect(!(await marker("Loader/PolicyPopup")), "the policy shows a focus marker before any key");
      await tap(page, "AcceptPolicyBtn");
      await steady(page, "PlayOnePlayer");
      await says("Menu/Keys", "", "the home's key hint");
      await says("Menu/Subtitle", "Tap a mode to play", "the home");
      expect(!(await marker("UI/Menu")), "home shows a focus marker before any key");
      await picture(page, `${out}/home-touch.png`);
      await tap(page, "PlayOnePlayer");
      await steady(page, "SongList/01/Play");
      await says("HomeScreen/Subtitle", "Tap a song to play", "the song list");
      expect(!(await marker("UI/HomeScreen")), "the song list shows a focus marker before any key");
      // A key: the marker shows where the focus is, and the texts speak of keys.
      await page.keyboard.press("ArrowDown");
      await until(page, () => Module.objects("Focus").some((o) => o.path.startsWith("UI/HomeScreen/")), "a key did not show the focus marker", { timeout: 5000 });
      await says("HomeScreen/Subtitle", "Pick a song", "after a key the song list");
      // A tap again: no marker, and the round's key hints and letters stay hidden.
      await tap(page, await steady(page, "SongList/01/Play"));
      await steady(page, "TapToPlayPanel");
      expect(!(await marker("UI/HomeScreen")), "the marker stayed after a tap");
      await says("TapToPlayPanel/Keys", "", "the round's key hint");
      await tap(page, "TapToPlayPanel");
      await find(page, "ButtonPanel/Left");
      const letters = (await trace(page)).filter((r) => r.ev === "text" && /ButtonPanel\/\w+\/Key$/.test(r.path));
      expect(letters.length === 4 && letters.every((r) => r.value === ""), `the lanes' key letters show: ${JSON.stringify(letters)}`);
      return "no key hints, letters or focus marker on a touch screen until a key is pressed; the texts speak of tapping";
    } finally {
      await close();
    }
  },

  async console() {
    const { browser, close } = await launch({ sound: true });
    try {
      const page = await atHome(browser);
      await reloadHome(page);
      const coloured = page.lines.filter((l) => l.text.includes("\x1b["));
      expect(coloured.length === 0, `${coloured.length} console lines carry terminal colour codes: ${JSON.stringify(coloured[0])}`);
      const info = page.lines.filter((l) => l.text.includes("----------Audio---------- Initialized"));
      expect(info.length === 2 && info.every((l) => l.type === "log"), `the log's info lines reach the console as ${JSON.stringify(info)}`);
      const syncs = page.lines.filter((l) => l.text.includes("FS.syncfs operations in flight"));
      expect(syncs.length === 0, `two storage syncs ran at once: ${syncs[0]?.text}`);
      return `${page.lines.length} console lines over a start and a reload, at their levels, without colour codes, one storage sync at a time`;
    } finally {
      await close();
    }
  },

  async reload() {
    const { browser, close } = await launch({ sound: true });
    try {
      // Ads that load at once and a video of a second, so that the unlock is quick.
      const first = await atHome(browser, quickAds);
      const switched = await traced(first, { ev: "audio", op: "mute", path: "SOUND EFFECT", mute: false });
      await tap(first, "SoundSwitch");
      await traced(first, { ev: "audio", op: "mute", path: "SOUND EFFECT", mute: true });
      await unlockSong03(first);
      await reloadHome(first);
      const rows = await trace(first);
      expect(!rows.some((r) => r.ev === "active" && r.path === "Loader/PolicyPopup" && r.value === true),
             "the policy was asked again after the reload");
      const sound = rows.filter((r) => r.ev === "audio" && r.op === "mute" && r.path === "SOUND EFFECT").pop();
      expect(switched && sound && sound.mute === true, "the sound switch was on again after the reload");
      expect(await song03Unlocked(first), "the song was locked again after the reload");
      return "the policy consent, the switched-off sound and the unlocked song kept across a reload";
    } finally {
      await close();
    }
  },

  async offline() {
    // A copy of the page on a server of the step's own, stopped to cut the network, and brought
    // back at the same address with a new build.
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "lumbra-site-"));
    fs.cpSync(process.env.WEB_CHECK_SITE, copy, { recursive: true });
    let server = await serve(copy);
    const { browser, close } = await launch({ sound: true });
    const noteNames = ["NoteParent/NoteLeft", "NoteParent/NoteUp", "NoteParent/NoteDown", "NoteParent/NoteRight"];
    const notesRise = (page) => until(page, (names) => names.some((name) => Module.objects(name).length > 0),
                                      "no note rose in song 01's round", { arg: noteNames, timeout: 15000 });
    try {
      const address = `${server.url}?trace=/trace.jsonl`;
      const first = await atHome(browser, "", address);
      await startRound(first, "PlayOnePlayer");
      await notesRise(first);
      await until(first, () => navigator.serviceWorker.controller !== null, "no service worker keeps the page", { timeout: 20000 });
      await first.close();
      await server.stop();

      const away = await open(browser, address, { log: verbose, offline: true });
      await tap(away, await steady(away, "PlayOnePlayer"));
      await traced(away, { ev: "scene", name: "Round" });
      await steady(away, "SongList/01/Play");
      const best = { one: await shown(away, "SongList/01/Best"), two: await shown(away, "SongList/02/Best") };
      expect(best.two === "Needs the network", `offline, song 02's entry says ${JSON.stringify(best.two)}, not that it needs the network`);
      expect(best.one !== "Needs the network", "offline, song 01 (played before) says that it needs the network");
      await picture(away, `${out}/offline-songs.png`);
      await tap(away, "SongList/01/Play");
      await tap(away, await steady(away, "TapToPlayPanel"));
      await notesRise(away);
      await away.close();

      // A new build: the running worker keeps serving the old one, the next launch has the new.
      const marker = '<meta name="lumbra-check-build" content="next">';
      for (const name of ["index.html", "sw.js"]) {
        for (const suffix of [".gz", ".br"]) fs.rmSync(path.join(copy, name + suffix), { force: true });
        const file = path.join(copy, name);
        const text = fs.readFileSync(file, "utf8");
        fs.writeFileSync(file, name === "sw.js" ? text.replace(/const version = "([^"]*)"/, 'const version = "$1-next"')
                                                : text.replace("<head>", "<head>\n" + marker));
      }
      server = await serve(copy, server.port);
      const newBuild = () => Boolean(document.querySelector('meta[name="lumbra-check-build"]'));
      const before = await open(browser, address, { log: verbose });
      expect(!(await before.evaluate(newBuild)), "the new build replaced the running one under a page already open");
      await until(before, async () => Boolean((await navigator.serviceWorker.getRegistration())?.waiting),
                  "the new build's worker was not installed", { timeout: 30000 });
      await before.close();
      const after = await open(browser, address, { log: verbose });
      expect(await after.evaluate(newBuild), "the next launch did not pick up the new build");
      return "offline, a second visit boots, says which songs need the network and plays song 01 played before; a new build comes at the next launch";
    } finally {
      await close();
      await server.stop();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  },
};

// A tap on the right end of the shown ad's Close, where the page's fullscreen button sits when
// there is no ad (its picture into OUT/NAME.png first): the trace row `closed` follows, and the
// page stays as it was.
async function closeByRightEnd(page, closed, name, what) {
  const button = await steady(page, "AdCloseButton");
  await picture(page, `${out}/${name}.png`);
  await tap(page, { x: button.x + button.width / 2 - 4, y: button.y });
  await traced(page, closed, 5000)
    .catch(() => { throw new CheckFailure(`a tap on the right end of ${what}'s Close left it open`); });
  expect(!(await page.evaluate(() => Boolean(document.fullscreenElement))), `the tap on ${what}'s Close made the page fullscreen`);
}

// The interstitial, AdMob's alone filled, at the first slot the pacing allows (30 s after the
// start): a tap on the right end of its Close closes it.
async function interstitialClose() {
  const { browser, close } = await launch({ sound: true });
  try {
    const page = await atHome(browser, "ads=delay=0,orbis.init=0,admob.interstitial.fill=1,admob.rewarded.fill=0,orbis.video.fill=0");
    await until(page, () => performance.now() > window.lumbraFirstFrame + 31000, "the ads' first 30 s did not pass", { timeout: 45000 });
    await tap(page, await steady(page, "PlayOnePlayer"));
    await traced(page, { ev: "ad", network: "AdMob", kind: "interstitial", op: "show" }, 10000);
    await closeByRightEnd(page, { ev: "ad", network: "AdMob", kind: "interstitial", op: "closed" }, "interstitial-open", "the interstitial");
  } finally {
    await close();
  }
}

// Whether the page (reloaded or not) is the tab that saves, once it has started.
async function owns(page, timeout = 30000) {
  const stop = Date.now() + timeout;
  for (;;) {
    const state = await page.evaluate(() => (window.lumbraFirstFrame ? !Module.lumbraReadOnly : null)).catch(() => null);
    if (state) return true;
    if (Date.now() > stop) return false;
    await sleep(100);
  }
}

// A first visit on a phone's network (20 Mbit/s, 40 ms, chromium's emulation) with a fresh
// profile: the bytes of the files loaded before the first frame, the first frame's time after
// the navigation, and from the tap on song 01's Play to its round ready to start (the Tap to play
// panel shown).
async function firstVisit() {
  const { browser, close } = await launch({ sound: true });
  try {
    const page = await browser.newPage();
    await page.setViewport(phone);
    const client = await page.createCDPSession();
    await client.send("Network.enable");
    await client.send("Network.setCacheDisabled", { cacheDisabled: true });
    await client.send("Network.emulateNetworkConditions", {
      offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8,
    });
    let bytes = 0, counting = true;
    client.on("Network.loadingFinished", (event) => { if (counting) bytes += event.encodedDataLength; });
    await page.goto(withTrace(), { waitUntil: "load", timeout: 120000 });
    const first = await page.waitForFunction(() => window.lumbraFirstFrame, { timeout: 120000, polling: "raf" })
      .then((handle) => handle.jsonValue());
    counting = false;
    await tap(page, await steady(page, "AcceptPolicyBtn"));
    await tap(page, await steady(page, "PlayOnePlayer"));
    const play = await steady(page, "SongList/01/Play");
    const picked = await page.evaluate(() => performance.now());
    await tap(page, play);
    const ready = await page.waitForFunction(() => Module.objects("TapToPlayPanel").length > 0 && performance.now(),
                                             { timeout: 60000, polling: "raf" }).then((handle) => handle.jsonValue());
    return { bytes, first, song: ready - picked };
  } finally {
    await close();
  }
}

// Measured, not checked: run it when the figures are wanted.
const measures = {
  async timing() {
    const visits = [];
    for (let i = 0; i < 5; i++) visits.push(await firstVisit());
    const median = (key) => [...visits.map((v) => v[key])].sort((a, b) => a - b)[2];
    console.log(`web check: timing: first visit at 20 Mbit/s and 40 ms, medians of 5 fresh profiles: ` +
                `${(median("bytes") / 1e6).toFixed(2)} MB before the first frame, the first frame at ` +
                `${(median("first") / 1000).toFixed(2)} s, song 01 ready ${(median("song") / 1000).toFixed(2)} s after its Play`);
    const { browser, close } = await launch({ sound: true });
    try {
      // The game's own log of its frames (--frame-times), as on the desktop.
      const page = await open(browser, withTrace("scene=Round&autoplay&frame-times=/frames.txt"), { log: verbose });
      await traced(page, { ev: "click", path: "UI/InGameScreen/TapToPlayPanel" });
      const startFrame = await page.evaluate(() => FS.readFile("/frames.txt", { encoding: "utf8" }).split("\n").length);
      // Ten seconds of frames at 60 a second; whole lines only, as the log is written out as its
      // buffer fills.
      await until(page, (want) => FS.readFile("/frames.txt", { encoding: "utf8" }).split("\n").length > want,
                  "the round did not draw 600 frames", { arg: startFrame + 600, timeout: 60000 });
      const lines = await page.evaluate(() => FS.readFile("/frames.txt", { encoding: "utf8" }).split("\n").slice(0, -1));
      const frames = lines.slice(startFrame).map((line) => line.split(" ").map(Number));
      const q = (list, p) => [...list].sort((a, b) => a - b)[Math.min(list.length - 1, Math.floor(list.length * p))].toFixed(2);
      const work = frames.map((f) => f[4]);
      const gaps = frames.map((f) => f[2]);
      return `${frames.length} frames of the round; work ${q(work, 0.5)} ms median, ${q(work, 0.95)} ms 95th; between presents ${q(gaps, 0.5)} ms median, ${q(gaps, 0.95)} ms 95th`;
    } finally {
      await close();
    }
  },
};

let failed = 0, passed = 0;
for (const name of wanted.length ? wanted : Object.keys(steps)) {
  steps[name] = steps[name] || measures[name];
  if (!steps[name]) {
    console.log(`web check: no step '${name}' (${[...Object.keys(steps), ...Object.keys(measures)].join(", ")})`);
    process.exit(2);
  }
  const started = Date.now();
  try {
    const said = await steps[name]();
    passed++;
    console.log(`web check: ${name}: ok, ${said} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failed++;
    console.log(`web check: ${name}: FAILED: ${error instanceof CheckFailure ? error.message : error.stack}`);
  }
}
console.log(`web-check: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
