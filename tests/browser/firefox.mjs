// The second engine: Debian's Firefox ESR, driven through WebDriver BiDi by
// puppeteer-core, for the browser tests that matter most.
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { outputFolder } from './support.mjs';

function firefoxPath() {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['firefox-esr', 'firefox']) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return '/usr/bin/firefox-esr';
}

export function launchFirefox() {
  return puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: firefoxPath(),
    headless: true,
    // A test run asks the network for nothing but the loopback server.
    extraPrefsFirefox: {
      'app.update.enabled': false,
      'browser.shell.checkDefaultBrowser': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'network.captive-portal-service.enabled': false,
    },
  });
}

// A page of `width` x `height` px at `address`, loaded with its fonts; a
// phone's touch screen when `touch` is set.
export async function openFirefoxPage(browser, origin, address, width, { height = 768, touch = false } = {}) {
  const page = await browser.newPage();
  page.setDefaultTimeout(5000);
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
  await page.goto(origin + address);
  await page.evaluate(() => document.fonts.ready);
  return page;
}

// Screenshots stand beside Chromium's, named after the engine.
export function firefoxScreenshotPath(name) {
  return path.join(outputFolder, `${name}-firefox.png`);
}

export async function isVisible(page, selector) {
  const element = await page.$(selector);
  return element ? element.isVisible() : false;
}
