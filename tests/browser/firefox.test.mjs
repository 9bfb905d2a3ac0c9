// The default bar in Firefox as a visitor meets it: one row of buttons and a
// drop-down on a desktop, the folded menu a tap opens and closes on a phone,
// and the fold exactly at the bar's breakpoint.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { boxes, closeAll, publishBar, serve, style, temporarySite } from './support.mjs';
import { firefoxScreenshotPath, isVisible, launchFirefox, openFirefoxPage } from './firefox.mjs';

const bar = '#Lumivex1';
const collapse = '.Lumivex1-navbar-collapse';
const breakpoint = 480;
let site, server, browser, address, breakpointAddress;

before(async () => {
  site = temporarySite();
  address = publishBar(site, 'default', {});
  breakpointAddress = publishBar(site, `breakpoint-${breakpoint}`, { m_nBreakpoint: breakpoint });
  server = await serve(site);
  browser = await launchFirefox();
});

after(() => closeAll(browser, server, site));

describe('at 1024 px', () => {
  test('the buttons stand in one row in the main colours; toggle and title are hidden', async () => {
    const page = await openFirefoxPage(browser, server.origin, address, 1024);
    await page.screenshot({ path: firefoxScreenshotPath('default-1024'), fullPage: true });
    const buttons = await boxes(page, `${bar} .navbar-nav > li > a`);
    assert.equal(buttons.length, 5);
    for (let i = 1; i < buttons.length; ++i) {
      assert.equal(buttons[i].top, buttons[0].top, `button ${i} is in the first row`);
      assert.ok(buttons[i].left >= buttons[i - 1].right, `button ${i} stands right of button ${i - 1}`);
    }
    assert.equal(await style(page, `${bar} .navbar-nav > li:nth-child(1) > a`, 'backgroundColor'), 'rgb(49, 100, 151)');
    assert.equal(await style(page, `${bar} .navbar-nav > li:nth-child(2) > a`, 'backgroundColor'), 'rgb(62, 125, 189)');
    assert.equal(await style(page, `${bar} .navbar-nav > li:nth-child(2) > a`, 'color'), 'rgb(255, 255, 255)');
    assert.equal(await isVisible(page, `${bar} .navbar-toggle`), false);
    assert.equal(await isVisible(page, '#Lumivex1-navbar-text'), false);
    const sizes = await page.evaluate(() => ({ scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth }));
    assert.equal(sizes.scroll, sizes.client, 'the page does not scroll sideways');
    await page.hover(`${bar} .navbar-nav > li:nth-child(2) > a`);
    assert.equal(await style(page, `${bar} .navbar-nav > li:nth-child(2) > a`, 'backgroundColor'), 'rgb(56, 112, 170)');
    await page.close();
  });

  test('clicking ABOUT opens its drop-down with six entries below it; clicking elsewhere closes it', async () => {
    const page = await openFirefoxPage(browser, server.origin, address, 1024);
    const menu = `${bar} .navbar-nav > li:nth-child(1) > .dropdown-menu`;
    assert.equal(await isVisible(page, menu), false);
    await page.click(`${bar} .navbar-nav > li:nth-child(1) > a`);
    assert.equal(await isVisible(page, menu), true);
    assert.equal(await page.$$eval(`${menu} > li`, (items) => items.length), 6);
    assert.equal(await page.$$eval(`${menu} > li.divider`, (items) => items.length), 1);
    const [about] = await boxes(page, `${bar} .navbar-nav > li:nth-child(1) > a`);
    const [list] = await boxes(page, menu);
    assert.ok(list.top >= about.bottom - 1, 'the list opens below its button');
    await page.screenshot({ path: firefoxScreenshotPath('default-1024-about-open'), fullPage: true });
    await page.mouse.click(600, 500);
    assert.equal(await isVisible(page, menu), false);
    await page.close();
  });
});

describe('at 400 px', () => {
  test('only the header shows: the toggle and "Menu"', async () => {
    const page = await openFirefoxPage(browser, server.origin, address, 400);
    await page.screenshot({ path: firefoxScreenshotPath('default-400'), fullPage: true });
    assert.equal(await isVisible(page, `${bar} .navbar-toggle`), true);
    assert.equal(await isVisible(page, '#Lumivex1-navbar-text'), true);
    assert.equal((await page.$eval('#Lumivex1-navbar-text', (e) => e.textContent)).trim(), 'Menu');
    assert.equal(await isVisible(page, collapse), false);
    const [header] = await boxes(page, `${bar} .navbar-header`);
    const [toggle] = await boxes(page, `${bar} .navbar-toggle`);
    assert.ok(toggle.top >= header.top && toggle.bottom <= header.bottom + 1, 'the toggle fits the header');
    const sizes = await page.evaluate(() => ({ scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth }));
    assert.equal(sizes.scroll, sizes.client, 'the page does not scroll sideways');
    await page.close();
  });

  test('a tap on the toggle opens the menu with the buttons stacked, and a tap on an item closes it', async () => {
    const page = await openFirefoxPage(browser, server.origin, address, 400, { height: 700, touch: true });
    await page.tap(`${bar} .navbar-toggle`);
    await page.waitForSelector(`${collapse}.in`, { visible: true });
    await page.waitForFunction((c) => !document.querySelector(c + '.collapsing'), {}, collapse);
    const buttons = await boxes(page, `${bar} .navbar-nav > li > a`);
    assert.equal(buttons.length, 5);
    for (let i = 1; i < buttons.length; ++i)
      assert.ok(buttons[i].top >= buttons[i - 1].bottom - 1, `button ${i} stands under button ${i - 1}`);

    await page.tap(`${bar} .navbar-nav > li:nth-child(2) > a`);
    const services = `${bar} .navbar-nav > li:nth-child(2) > .dropdown-menu`;
    await page.waitForSelector(services, { visible: true });
    assert.equal(await style(page, services, 'position'), 'static');
    assert.equal(await page.$eval(collapse, (e) => e.classList.contains('in')), true, 'opening the drop-down keeps the menu open');
    await page.screenshot({ path: firefoxScreenshotPath('default-400-menu-open'), fullPage: true });

    await page.tap(`${services} > li:nth-child(1) > a`);
    await page.waitForSelector(collapse, { hidden: true });
    assert.equal(await page.$eval(collapse, (e) => e.classList.contains('in')), false);
    await page.close();
  });
});

// What tells the two layouts apart, read from the page as it stands.
function layoutSignals(page) {
  return page.evaluate((id) => {
    const root = document.querySelector(id);
    const display = (selector) => getComputedStyle(root.querySelector(selector)).display;
    return {
      toggle: display('.navbar-toggle') !== 'none',
      title: display('.navbar-text') !== 'none',
      buttonFloat: getComputedStyle(root.querySelector('.navbar-nav > li')).float,
      buttonText: getComputedStyle(root.querySelector('.navbar-nav > li:nth-child(2) > a')).color,
    };
  }, bar);
}

test(`the bar is folded at ${breakpoint - 1} and ${breakpoint} px and stands in a row at ${breakpoint + 1} px`, async () => {
  const folded = { toggle: true, title: true, buttonFloat: 'none', buttonText: 'rgb(69, 69, 69)' };
  const row = { toggle: false, title: false, buttonFloat: 'left', buttonText: 'rgb(255, 255, 255)' };
  const page = await openFirefoxPage(browser, server.origin, breakpointAddress, 320, { height: 600 });
  for (const [width, expected] of [[breakpoint - 1, folded], [breakpoint, folded], [breakpoint + 1, row]]) {
    await page.setViewport({ width, height: 600 });
    assert.equal(await page.evaluate(() => window.innerWidth), width);
    assert.deepEqual(await layoutSignals(page), expected, `at ${width} px`);
    await page.screenshot({ path: firefoxScreenshotPath(`breakpoint-${breakpoint}-at-${width}`) });
  }
  await page.close();
});
