// What the browser checks share: Debian's chromium, headless, showing the page on a landscape
// phone (844x390 at pixel ratio 3, touch), and a player's fingers on the game's objects, found by
// name through the page's Module.objects.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

export class CheckFailure extends Error {}

export function expect(condition, what) {
  if (!condition) throw new CheckFailure(what);
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until `condition` (run in the page, with `arg`) holds; `what` says what did not happen.
export async function until(page, condition, what, { arg, timeout = 20000 } = {}) {
  await page.waitForFunction(condition, { timeout, polling: 50 }, arg)
    .catch(() => { throw new CheckFailure(`${what} within ${timeout / 1000} s`); });
}

// Waits for `count` more frames of the page, and so of the game, which draws on each.
export function frames(page, count = 2) {
  return page.evaluate((count) => new Promise((resolve) => {
    const next = () => (count-- > 0 ? requestAnimationFrame(next) : resolve());
    next();
  }), count);
}

// A browser with a profile of its own, so that the page's storage starts empty and lasts across
// reloads until close(). `sound` lets the page start its sound without a tap.
export async function launch({ sound = false } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "lumbra-web-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: [
      "--disable-gpu-sandbox",
      "--use-angle=swiftshader",
      "--enable-unsafe-swiftshader",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-quic",
      "--no-first-run",
      ...(sound ? ["--autoplay-policy=no-user-gesture-required"] : []),
      // Chromium refuses to start as root inside its sandbox.
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
    ],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// A page server of the check's own (tools/web/serve.py, WEB_CHECK_SERVE) on `dir`, at `port`
// (0: a free one): { url, port, stop() }, where stop() ends it and so cuts the page's network.
export async function serve(dir, port = 0) {
  const server = spawn("python3", [process.env.WEB_CHECK_SERVE, dir, String(port)], { stdio: ["ignore", "pipe", "ignore"] });
  const url = await new Promise((resolve, reject) => {
    let said = "";
    server.stdout.on("data", (data) => {
      said += data;
      const found = /^serve: (\S+)/m.exec(said);
      if (found) resolve(found[1]);
    });
    server.on("exit", () => reject(new CheckFailure(`the page server on ${dir} did not start`)));
  });
  const stop = () => new Promise((resolve) => {
    if (server.exitCode !== null) return resolve();
    server.on("exit", resolve);
    server.kill();
  });
  return { url, port: Number(new URL(url).port), stop };
}

// The page at `url` (its query is the game's command line), once the game has drawn its first
// frame (unless `frame` is false). Whatever the page logs goes to `log`; an error in it fails the
// check. `prepare` runs in the page before any of its own scripts; `offline` cuts its network.
export async function open(browser, url, { viewport = phone, log = () => {}, prepare, frame = true, offline = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (offline) await page.setOfflineMode(true);
  if (prepare) await page.evaluateOnNewDocument(prepare);
  page.errors = [];
  // Every console line, with its level (log, warn, error...), across reloads.
  page.lines = [];
  page.on("console", (message) => {
    page.lines.push({ type: message.type(), text: message.text() });
    log(`page: ${message.text()}`);
  });
  page.on("pageerror", (error) => page.errors.push(error.message));
  const started = Date.now();
  await page.goto(url, { waitUntil: "load" });
  if (!frame) return page;
  page.firstFrame = await page
    .waitForFunction(() => window.lumbraFirstFrame, { timeout: 60000, polling: 50 })
    .then((handle) => handle.jsonValue());
  page.openedIn = Date.now() - started;
  return page;
}

// The active objects of that name (a path's last parts), with their centres in CSS pixels.
export function objects(page, name) {
  return page.evaluate((name) => Module.objects(name), name);
}

// The first active object of that name, once there is one.
export async function find(page, name, timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const [found] = await objects(page, name);
    if (found) return found;
    if (Date.now() > until) throw new CheckFailure(`no active object '${name}' within ${timeout / 1000} s`);
    await sleep(50);
  }
}

// The page's own controls shown over the game under which lies one of the game's buttons, each
// as "#id at x,y".
export function covering(page) {
  return page.evaluate(() => {
    const found = [];
    // An older page, measured beside this one, cannot be asked.
    if (!Module.handlerAt) return found;
    for (const element of document.querySelectorAll("body > :not(canvas)")) {
      const style = getComputedStyle(element);
      if (style.display === "none" || style.visibility !== "visible" || style.pointerEvents === "none") continue;
      const box = element.getBoundingClientRect();
      for (let i = 0; i <= 4; i++)
        for (let j = 0; j <= 4; j++) {
          const x = box.left + (box.width * i) / 4, y = box.top + (box.height * j) / 4;
          if (Module.handlerAt(x, y)) found.push(`#${element.id} at ${Math.round(x)},${Math.round(y)}`);
        }
    }
    return found;
  });
}

// The first active object of that name once it stands still (a panel sliding in has arrived).
// Every screen waited for so is also checked for controls of the page over the game's buttons.
export async function steady(page, name, timeout = 20000) {
  const stop = Date.now() + timeout;
  let last = await find(page, name, timeout);
  for (;;) {
    await frames(page, 2);
    const now = await find(page, name, Math.max(0, stop - Date.now()));
    if (now.x === last.x && now.y === last.y && now.width === last.width && now.height === last.height) {
      const over = await covering(page);
      expect(over.length === 0, `with '${name}' shown the page covers the game's buttons: ${over.join(", ")}`);
      return now;
    }
    if (Date.now() > stop) throw new CheckFailure(`'${name}' did not stand still within ${timeout / 1000} s`);
    last = now;
  }
}

// One finger's tap on an object, or on a point.
export async function tap(page, target) {
  const at = typeof target === "string" ? await find(page, target) : target;
  await page.touchscreen.tap(at.x, at.y);
  return at;
}

// Several fingers down in one touch event, then up in one: both players' hands at once.
export async function tapTogether(page, points) {
  const client = await page.createCDPSession();
  const touchPoints = points.map((p, id) => ({ x: p.x, y: p.y, id }));
  await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints });
  await sleep(40);
  await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await client.detach();
}

// The rows of the game's trace (?trace=/trace.jsonl) written so far.
export function trace(page, file = "/trace.jsonl") {
  return page.evaluate((file) => {
    Module._lumbra_trace_flush();
    return FS.readFile(file, { encoding: "utf8" });
  }, file).then((text) => text.split("\n").filter(Boolean).map((line) => JSON.parse(line)));
}

// Waits for the `nth` trace row that has every field of `match`, and gives that row.
export async function traced(page, match, timeout = 20000, nth = 1) {
  const until = Date.now() + timeout;
  const fits = (row) => Object.entries(match).every(([k, v]) => row[k] === v);
  for (;;) {
    const row = (await trace(page)).filter(fits)[nth - 1];
    if (row) return row;
    if (Date.now() > until) throw new CheckFailure(`no ${nth > 1 ? `${nth} trace rows` : "trace row"} ${JSON.stringify(match)} within ${timeout / 1000} s`);
    await sleep(100);
  }
}

// The text a label shows now, from the trace's changes of it; undefined while it still shows what
// its scene says.
export async function shown(page, name) {
  const rows = (await trace(page)).filter((r) => r.ev === "text" && typeof r.path === "string" &&
                                             (r.path === name || r.path.endsWith("/" + name)));
  return rows.length ? rows[rows.length - 1].value : undefined;
}

// A screenshot of what the player sees, into `file` (its folder made).
export async function picture(page, file) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  await page.screenshot({ path: file });
}

// A player's fingers on a round: each lane's button is tapped as a note reaches the lane's check
// point (within `lead` CSS pixels below it), the lanes due together in one touch event, until
// `done(trace rows)` holds or `seconds` pass. `lanes` lists [check point, button] names; a note
// belongs to the lane whose check point is nearest across.
export async function playLanes(page, { notes, lanes, done, seconds = 30, lead = 14 }) {
  const checks = [];
  for (const [check, button] of lanes) checks.push({ at: await find(page, check), button: await find(page, button), last: 0 });
  const until = Date.now() + seconds * 1000;
  let rows = [];
  while (Date.now() < until) {
    const flying = (await Promise.all(notes.map((name) => objects(page, name)))).flat();
    const due = new Set();
    for (const note of flying) {
      const lane = checks.reduce((a, b) => (Math.abs(b.at.x - note.x) < Math.abs(a.at.x - note.x) ? b : a));
      const below = note.y - lane.at.y;
      if (below <= lead && below > -lead && Date.now() - lane.last > 250) due.add(lane);
    }
    if (due.size > 0) {
      for (const lane of due) lane.last = Date.now();
      const points = [...due].map((lane) => lane.button);
      if (points.length === 1) await tap(page, points[0]);
      else await tapTogether(page, points);
      rows = await trace(page);
      if (done(rows)) return rows;
    }
    await sleep(8);
  }
  throw new CheckFailure(`the round's goal was not reached within ${seconds} s`);
}

// The trace rows of passed notes: a lane's arrow shown passing.
export const passes = (rows) => rows.filter((r) => r.ev === "anim" && r.parameter === "Pass" && r.value === true);
