// What the browser tests share: publishing pages with the lumivex command,
// serving them from a loopback server, and a headless Chromium.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const cli = process.env.LUMIVEX_CLI || path.join(repoRoot, 'build', 'bin', 'lumivex');
export const outputFolder = process.env.LUMIVEX_TEST_OUTPUT || path.join(repoRoot, 'test-output');
fs.mkdirSync(outputFolder, { recursive: true });

// The default bar's settings and menu, as `lumivex export` prints them.
export function defaultBarJson() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lumivex-bar-'));
  try {
    execFileSync(cli, ['new', path.join(dir, 'bar.lvx')]);
    return JSON.parse(execFileSync(cli, ['export', path.join(dir, 'bar.lvx')], { encoding: 'utf8' }));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Publishes a bar made from `json` (members left out keep their defaults)
// into `site/<name>/` and returns the page's address below the site root.
export function publishBar(site, name, json, publishArgs = []) {
  const work = path.join(site, '.bars');
  fs.mkdirSync(work, { recursive: true });
  const jsonFile = path.join(work, `${name}.json`);
  const barFile = path.join(work, `${name}.lvx`);
  fs.writeFileSync(jsonFile, JSON.stringify(json));
  execFileSync(cli, ['import', jsonFile, barFile]);
  execFileSync(cli, ['publish', barFile, path.join(site, name), ...publishArgs], { stdio: 'pipe' });
  return `/${name}/index.html`;
}

export function temporarySite() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'lumivex-site-'));
}

const contentTypes = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.ttf': 'font/ttf', '.woff': 'font/woff', '.woff2': 'font/woff2', '.eot': 'application/vnd.ms-fontobject',
  '.svg': 'image/svg+xml', '.otf': 'font/otf',
};

// Serves `root` on 127.0.0.1 at a port the system picks. Resolves to
// { origin, close }.
export function serve(root) {
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, path.normalize(urlPath));
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        origin: `http://127.0.0.1:${port}`,
        close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); }),
      });
    });
  });
}

function chromiumPath() {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  return '/usr/bin/chromium';
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

// Ends what a test file's `before` started: the browser, the server and the
// temporary site folder, each only if it got that far.
export async function closeAll(browser, server, site) {
  await browser?.close();
  await server?.close();
  if (site) fs.rmSync(site, { recursive: true, force: true });
}

// A page of `width` x 768 px at `address`, loaded with its fonts.
export async function openPage(browser, origin, address, width) {
  const page = await browser.newPage({ viewport: { width, height: 768 } });
  page.setDefaultTimeout(5000);
  await page.goto(origin + address);
  await page.evaluate(() => document.fonts.ready);
  return page;
}

export function screenshotPath(name) {
  return path.join(outputFolder, `${name}.png`);
}

// Boxes of every element matching `selector`. This and `style` take a page of
// either driver: Playwright's for Chromium or puppeteer's for Firefox.
export function boxes(page, selector) {
  return page.$$eval(selector, (elements) => elements.map((e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width, height: r.height };
  }));
}

export function style(page, selector, property, pseudo = null) {
  return page.$eval(selector, (e, [p, pseudoElement]) => getComputedStyle(e, pseudoElement)[p], [property, pseudo]);
}
