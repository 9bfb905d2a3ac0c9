// What a published bar needs beside its markup: the script tags of the page
// head, the document-ready script, the names of files the host supplies, and
// the files the bar writes itself.
#pragma once

#include "core/BarSettings.h"

// The script tags of the two carried scripts, in their publish sub-folder.
CString HeaderHtml(CBarSettings& bar);
// The jQuery script that closes the opened mobile menu on a click on a link.
CString DocumentReadyScript();
// Adds the host files the page needs: jQuery, and the icon font when a button
// or a drop-down item shows an icon.
void AddHostResources(const CBarSettings& bar, CStringArray& names);
// Adds the bar's font name.
void AddHostFonts(const CBarSettings& bar, CStringArray& names);
// Writes the carried scripts and copies the locally linked files into the
// publish folder and its sub-folders. Always 1.
int CopyPublishedFiles(CBarSettings& bar, const char16_t* folder);
