// Opens the web build's page in headless chromium on a landscape phone (844x390 at pixel ratio 3,
// touch) and waits for the game's first drawn frame. Prints the time from navigation to it and
// what the page logged, and saves a screenshot: first-frame.mjs URL SCREENSHOT.
import puppeteer from "puppeteer-core";

const [url, screenshot] = process.argv.slice(2);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM,
  headless: true,
  args: [
    "--disable-gpu-sandbox",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--no-first-run",
    "--autoplay-policy=no-user-gesture-required",
    // Chromium refuses to start as root inside its sandbox.
    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
  ],
});
let failed = false;
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
  page.on("console", (message) => console.log(`page: ${message.text()}`));
  page.on("pageerror", (error) => {
    console.log(`page failed: ${error.message}`);
    failed = true;
  });
  await page.goto(url, { waitUntil: "load" });
  const firstFrame = await page
    .waitForFunction(() => window.lumbraFirstFrame, { timeout: 60000, polling: 50 })
    .then((handle) => handle.jsonValue());
  console.log(`first frame: ${Math.round(firstFrame)} ms after navigation`);
  // The scene's first second, as a player sees it.
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await page.screenshot({ path: screenshot });
  console.log(`screenshot: ${screenshot}`);
} catch (error) {
  console.log(`web check: ${error.message}`);
  failed = true;
} finally {
  await browser.close();
}
process.exit(failed ? 1 : 0);
