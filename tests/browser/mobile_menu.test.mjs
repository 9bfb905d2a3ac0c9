// Where the bar folds into its mobile menu, and how a tap inside the opened
// menu closes it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, defaultBarJson, launchBrowser, publishBar, screenshotPath, serve, temporarySite } from './support.mjs';

const bar = '#Lumivex1';
const collapse = '.Lumivex1-navbar-collapse';
let site, server, browser;
const breakpointAddresses = {};
let iconsAddress;

before(async () => {
  site = temporarySite();
  for (const breakpoint of [480, 768])
    breakpointAddresses[breakpoint] = publishBar(site, `breakpoint-${breakpoint}`, { m_nBreakpoint: breakpoint });
  const json = defaultBarJson();
  // ABOUT keeps its drop-down, with an icon before "History"; CONTACT US
  // links through its one item and shows an icon before its caption.
  json.m_aButtons[0].m_aItems[0].m_strIcon = 'history';
  json.m_aButtons[4].m_aItems = [json.m_aButtons[4].m_aItems[0]];
  json.m_aButtons[4].m_aItems[0].m_strURL = '#contact';
  json.m_aButtons[4].m_strIcon = 'envelope';
  iconsAddress = publishBar(site, 'icons', json);
  server = await serve(site);
  browser = await launchBrowser();
});

after(() => closeAll(browser, server, site));

// What tells the two layouts apart, read from the page as it stands: the
// header's toggle and title, whether the buttons stand in a row, where an
// opened drop-down list goes, and the colour of an inactive button's text.
function layoutSignals(page) {
  return page.evaluate((id) => {
    const root = document.querySelector(id);
    const display = (selector) => getComputedStyle(root.querySelector(selector)).display;
    const about = root.querySelector('.navbar-nav > li:nth-child(1)');
    about.classList.add('open');
    const listPosition = getComputedStyle(about.querySelector('.dropdown-menu')).position;
    about.classList.remove('open');
    return {
      toggle: display('.navbar-toggle') !== 'none',
      title: display('.navbar-text') !== 'none',
      buttonFloat: getComputedStyle(root.querySelector('.navbar-nav > li')).float,
      openListPosition: listPosition,
      buttonText: getComputedStyle(root.querySelector('.navbar-nav > li:nth-child(2) > a')).color,
    };
  }, bar);
}

test('up to and including the breakpoint the bar is folded, one pixel wider it stands in a row, never both', async () => {
  for (const breakpoint of [480, 768]) {
    const page = await browser.newPage({ viewport: { width: 320, height: 600 } });
    page.setDefaultTimeout(5000);
    await page.goto(server.origin + breakpointAddresses[breakpoint]);
    const folded = await layoutSignals(page);
    await page.setViewportSize({ width: 1200, height: 600 });
    const row = await layoutSignals(page);
    assert.equal(folded.toggle, true, 'a phone sees the toggle');
    for (const signal of Object.keys(folded))
      assert.notDeepEqual(folded[signal], row[signal], `${signal} tells the layouts apart`);

    for (const [width, expected] of [[breakpoint - 1, folded], [breakpoint, folded], [breakpoint + 1, row]]) {
      await page.setViewportSize({ width, height: 600 });
      assert.deepEqual(await layoutSignals(page), expected, `breakpoint ${breakpoint} at ${width} px`);
      await page.screenshot({ path: screenshotPath(`breakpoint-${breakpoint}-at-${width}`) });
    }
    await page.close();
  }
});

test('tapping the icon of an item in the opened phone menu closes the menu', async () => {
  const cases = [
    { name: 'a drop-down item', dropDown: `${bar} .navbar-nav > li:nth-child(1) > a`, icon: `${bar} .navbar-nav > li:nth-child(1) .dropdown-menu i.menu-icon` },
    { name: 'a button with one item', dropDown: null, icon: `${bar} .navbar-nav > li:nth-child(5) > a > i.menu-icon` },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: { width: 400, height: 700 }, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    page.setDefaultTimeout(5000);
    await page.goto(server.origin + iconsAddress);
    await page.tap(`${bar} .navbar-toggle`);
    await page.waitForSelector(`${collapse}.in`, { state: 'visible' });
    await page.waitForFunction((selector) => !document.querySelector(selector + '.collapsing'), collapse);
    if (c.dropDown) {
      await page.tap(c.dropDown);
      await page.waitForSelector(c.icon, { state: 'visible' });
      assert.equal(await page.$eval(collapse, (e) => e.classList.contains('in')), true, `${c.name}: opening the drop-down keeps the menu open`);
    }
    // The tap lands on the icon itself, not on the link around it.
    const tapped = await page.$eval(c.icon, (icon) => {
      const r = icon.getBoundingClientRect();
      return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === icon;
    });
    assert.equal(tapped, true, `${c.name}: the icon is what the tap hits`);
    await page.screenshot({ path: screenshotPath(`phone-tap-${c.dropDown ? 'drop-down-item' : 'button'}-icon`) });
    await page.tap(c.icon);
    await page.waitForSelector(collapse, { state: 'hidden' });
    assert.equal(await page.$eval(collapse, (e) => e.classList.contains('in')), false, c.name);
    await context.close();
  }
});
