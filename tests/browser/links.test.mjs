// Special page links as the host rewrites them: they work in a browser.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { closeAll, launchBrowser, openPage, publishBar, serve, temporarySite } from './support.mjs';

let site, server, browser, address;

const button = (text, link) => ({
  m_strText: text, m_strURL: '', m_strTarget: '', m_strIcon: '', m_bActive: 0,
  m_aItems: [{ m_strText: text, m_strURL: link, m_strTarget: '', m_strIcon: '', m_bActive: 0, m_aItems: [] }],
});

before(async () => {
  site = temporarySite();
  const structure = path.join(site, 'site.xml');
  fs.writeFileSync(structure, '<site>\n  <page name="home" url="./index.html" current_page="true" />\n' +
    '  <page name="next" url="./next.html" />\n</site>\n');
  address = publishBar(site, 'links', {
    m_aButtons: [button('NEXT', 'smartlink://next'), button('PREVIOUS', 'smartlink://previous'),
                 button('BACK', 'smartlink://back'), button('RELOAD', 'smartlink://reload')],
  }, ['--site', structure]);
  fs.writeFileSync(path.join(site, 'links', 'next.html'), '<!DOCTYPE html><title>next</title>');
  fs.writeFileSync(path.join(site, 'start.html'), '<!DOCTYPE html><title>start</title>');
  server = await serve(site);
  browser = await launchBrowser();
});

after(() => closeAll(browser, server, site));

const link = (text) => `#Lumivex1 .navbar-nav > li > a:text-is("${text}")`;

test('next leads to the following page of the site; previous, with none, stays on the page', async () => {
  const page = await openPage(browser, server.origin, address, 1024);
  assert.equal(await page.getAttribute(link('PREVIOUS'), 'href'), '#');
  await page.click(link('PREVIOUS'));
  assert.equal(new URL(page.url()).pathname, '/links/index.html');
  await Promise.all([page.waitForURL('**/links/next.html'), page.click(link('NEXT'))]);
  assert.equal(await page.title(), 'next');
  await page.close();
});

test('back returns to the page before, reload loads the page again', async () => {
  const page = await openPage(browser, server.origin, '/start.html', 1024);
  await page.goto(server.origin + address);
  await page.evaluate(() => { window.before = true; });
  await Promise.all([page.waitForEvent('load'), page.click(link('RELOAD'))]);
  assert.equal(await page.evaluate(() => window.before), undefined, 'the page was loaded again');
  await Promise.all([page.waitForURL('**/start.html'), page.click(link('BACK'))]);
  assert.equal(await page.title(), 'start');
  await page.close();
});
