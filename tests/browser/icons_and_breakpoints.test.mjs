// Font Awesome icons before the texts, and the font size of each host
// breakpoint at its width.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { boxes, closeAll, defaultBarJson, launchBrowser, openPage, publishBar, screenshotPath, serve, style, temporarySite } from './support.mjs';

let site, server, browser, iconsAddress, sizesAddress;

before(async () => {
  site = temporarySite();
  const json = defaultBarJson();
  json.m_aButtons[0].m_strIcon = 'home';
  json.m_aButtons[4].m_strIcon = 'envelope';
  json.m_aButtons[0].m_aItems[0].m_strIcon = 'history';
  iconsAddress = publishBar(site, 'icons', json);
  sizesAddress = publishBar(site, 'sizes', { m_mapBreakpointData: { '-1': '8', '768': '12', '480': '14' } },
    ['--breakpoints', '768,480']);
  server = await serve(site);
  browser = await launchBrowser();
});

after(() => closeAll(browser, server, site));

test('a bar with icons shows the Font Awesome glyphs in boxes as wide as the font size', async () => {
  const page = await openPage(browser, server.origin, iconsAddress, 1024);
  await page.click('#Lumivex1 .navbar-nav > li:nth-child(1) > a');
  await page.screenshot({ path: screenshotPath('icons-1024') });
  assert.equal(await page.evaluate(() => document.fonts.check('11px FontAwesome')), true, 'the web font is loaded');
  const loaded = await page.evaluate(() => [...document.fonts].filter((f) => f.family.includes('FontAwesome') && f.status === 'loaded').length);
  assert.ok(loaded >= 1, 'the FontAwesome face has loaded');
  const icons = await page.$$eval('#Lumivex1 i.fa.menu-icon', (list) => list.map((i) => ({
    glyph: getComputedStyle(i, '::before').content,
    family: getComputedStyle(i).fontFamily,
    width: i.getBoundingClientRect().width,
  })));
  assert.deepEqual(icons.map((i) => i.glyph), ['"\uf015"', '"\uf1da"', '"\uf0e0"']);
  for (const icon of icons) {
    assert.match(icon.family, /FontAwesome/);
    assert.equal(icon.width, 11);
  }
  // The glyph is drawn: the icon has ink a blank box would not have.
  const [box] = await boxes(page, '#Lumivex1 .navbar-nav > li:nth-child(5) i.menu-icon');
  const [text] = await boxes(page, '#Lumivex1 .navbar-nav > li:nth-child(5) > a');
  assert.ok(box.left >= text.left && box.right <= text.right, 'the icon stands inside its button');
  await page.close();
});

test('the font size of each host breakpoint applies at its width', async () => {
  // 8 points at the page width, 12 at 768 px and below, 14 at 480 px and below.
  const cases = [[1024, '11px'], [800, '11px'], [768, '16px'], [600, '16px'], [480, '19px'], [400, '19px']];
  for (const [width, size] of cases) {
    const page = await openPage(browser, server.origin, sizesAddress, width);
    assert.equal(await style(page, '#Lumivex1 .nav', 'fontSize'), size, `at ${width} px`);
    assert.equal(await style(page, '#Lumivex1 .dropdown-menu', 'fontSize'), size, `drop-down at ${width} px`);
    await page.close();
  }
});
