// The default bar as a visitor meets it: one row of buttons on a desktop,
// a folded menu with a toggle on a phone.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { boxes, closeAll, launchBrowser, openPage, publishBar, screenshotPath, serve, style, temporarySite } from './support.mjs';

const bar = '#Lumivex1';
const collapse = '.Lumivex1-navbar-collapse';
let site, server, browser, address;

before(async () => {
  site = temporarySite();
  address = publishBar(site, 'default', {});
  server = await serve(site);
  browser = await launchBrowser();
});

after(() => closeAll(browser, server, site));

const visible = (page, selector) => page.isVisible(selector);

describe('at 1024 px', () => {
  test('the buttons stand in one row in the main colours; toggle and title are hidden', async () => {
    const page = await openPage(browser, server.origin, address, 1024);
    await page.screenshot({ path: screenshotPath('default-1024'), fullPage: true });
    const buttons = await boxes(page, `${bar} .navbar-nav > li > a`);
    assert.equal(buttons.length, 5);
    for (let i = 1; i < buttons.length; ++i) {
      assert.equal(buttons[i].top, buttons[0].top, `button ${i} is in the first row`);
      assert.ok(buttons[i].left >= buttons[i - 1].right, `button ${i} stands right of button ${i - 1}`);
    }
    assert.deepEqual(await page.$$eval(`${bar} .navbar-nav > li > a`, (links) => links.map((a) => a.textContent.trim())),
      ['ABOUT', 'SERVICES', 'PROJECTS', 'SOCIAL MEDIA', 'CONTACT US']);
    // ABOUT is the active button.
    assert.equal(await style(page, `${bar} .navbar-nav > li:nth-child(1) > a`, 'backgroundColor'), 'rgb(49, 100, 151)');
    assert.equal(await style(page, `${bar} .navbar-nav > li:nth-child(2) > a`, 'backgroundColor'), 'rgb(62, 125, 189)');
    assert.equal(await style(page, `${bar} .navbar-nav > li:nth-child(2) > a`, 'color'), 'rgb(255, 255, 255)');
    assert.equal(await visible(page, `${bar} .navbar-toggle`), false);
    assert.equal(await visible(page, '#Lumivex1-navbar-text'), false);
    await page.hover(`${bar} .navbar-nav > li:nth-child(2) > a`);
    assert.equal(await style(page, `${bar} .navbar-nav > li:nth-child(2) > a`, 'backgroundColor'), 'rgb(56, 112, 170)');
    await page.close();
  });

  test('clicking ABOUT opens its drop-down with six entries and one divider; clicking elsewhere closes it', async () => {
    const page = await openPage(browser, server.origin, address, 1024);
    const menu = `${bar} .navbar-nav > li:nth-child(1) > .dropdown-menu`;
    assert.equal(await visible(page, menu), false);
    await page.click(`${bar} .navbar-nav > li:nth-child(1) > a`);
    assert.equal(await visible(page, menu), true);
    assert.equal(await page.$$eval(`${menu} > li`, (items) => items.length), 6);
    assert.equal(await page.$$eval(`${menu} > li.divider`, (items) => items.length), 1);
    const [about] = await boxes(page, `${bar} .navbar-nav > li:nth-child(1) > a`);
    const [list] = await boxes(page, menu);
    assert.ok(list.top >= about.bottom - 1, 'the list opens below its button');
    await page.screenshot({ path: screenshotPath('default-1024-about-open'), fullPage: true });
    await page.mouse.click(600, 500);
    assert.equal(await visible(page, menu), false);
    await page.close();
  });
});

describe('at 400 px', () => {
  test('only the header shows: the toggle and "Menu"', async () => {
    const page = await openPage(browser, server.origin, address, 400);
    await page.screenshot({ path: screenshotPath('default-400'), fullPage: true });
    assert.equal(await visible(page, `${bar} .navbar-toggle`), true);
    assert.equal(await visible(page, '#Lumivex1-navbar-text'), true);
    assert.equal((await page.textContent('#Lumivex1-navbar-text')).trim(), 'Menu');
    assert.equal(await visible(page, collapse), false);
    assert.equal(await visible(page, `${bar} .navbar-nav > li > a`), false);
    // The toggle sits inside the header, its bars about in the middle of it.
    const [header] = await boxes(page, `${bar} .navbar-header`);
    const [toggle] = await boxes(page, `${bar} .navbar-toggle`);
    assert.ok(toggle.top >= header.top && toggle.bottom <= header.bottom + 1, 'the toggle fits the header');
    const paddingTop = parseFloat(await style(page, `${bar} .navbar-toggle`, 'paddingTop'));
    assert.ok(paddingTop > 0, `the toggle's padding ${paddingTop} is positive`);
    await page.close();
  });

  test('the toggle opens the menu, drop-downs open inline, the menu scrolls inside its maximum height, and an item link closes it', async () => {
    const page = await openPage(browser, server.origin, address, 400);
    await page.click(`${bar} .navbar-toggle`);
    await page.waitForSelector(`${collapse}.in`, { state: 'visible' });
    await page.waitForFunction((c) => !document.querySelector(c + '.collapsing'), collapse);
    const buttons = await boxes(page, `${bar} .navbar-nav > li > a`);
    assert.equal(buttons.length, 5);
    for (let i = 1; i < buttons.length; ++i)
      assert.ok(buttons[i].top >= buttons[i - 1].bottom - 1, `button ${i} stands under button ${i - 1}`);

    await page.click(`${bar} .navbar-nav > li:nth-child(2) > a`);
    const services = `${bar} .navbar-nav > li:nth-child(2) > .dropdown-menu`;
    assert.equal(await visible(page, services), true);
    assert.equal(await style(page, services, 'position'), 'static');
    const scroll = await page.$eval(collapse, (e) => ({ client: e.clientHeight, scroll: e.scrollHeight, overflow: getComputedStyle(e).overflowY }));
    assert.ok(scroll.client <= 340, `the open menu is ${scroll.client} px high, at most 340`);
    assert.ok(scroll.scroll > scroll.client, 'its content is taller and scrolls inside');
    assert.equal(scroll.overflow, 'auto');
    await page.screenshot({ path: screenshotPath('default-400-menu-open'), fullPage: true });

    await page.click(`${services} > li:nth-child(1) > a`);
    await page.waitForSelector(`${collapse}`, { state: 'hidden' });
    assert.equal(await page.$eval(collapse, (e) => e.classList.contains('in')), false);
    await page.close();
  });
});

describe('the page never scrolls sideways', () => {
  for (const width of [1024, 400]) {
    test(`at ${width} px the bar fits the window, border included`, async () => {
      const page = await openPage(browser, server.origin, address, width);
      const sizes = await page.evaluate(() => ({ scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth }));
      assert.equal(sizes.scroll, sizes.client);
      const [element] = await boxes(page, bar);
      assert.ok(element.right <= sizes.client, `the bar ends at ${element.right}, within ${sizes.client}`);
      await page.close();
    });
  }
});
