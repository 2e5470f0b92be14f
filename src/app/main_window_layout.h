// The main window's layout: its units with their places and settings, and the texts it shows.
#pragma once

#include <span>

#include "platform/layout.h"
#include "worksheet/pages.h"

namespace app {

// 宋体 9 pt (12 pixels): the count rows and the help text.
inline constexpr pf::FontSpec kSong12px{"宋体", 12};

// The units on the window itself and on the about and help pages, parents before children.
std::span<const pf::UnitSpec> mainWindowUnits();

// The credit line of the caption line and the about page.
inline constexpr const char* kCreditLine = "童算星：出一张口算卷，玩一局星答乐园！";
inline constexpr const char* kAboutText =
    "童算星V3.0\n\n为小学一、二年级的孩子出口算练习卷，也陪他们在星答乐园里做算术小游戏。";

// A page of 选择夹1: its tab caption, and the page title line and the 生成 items it shows. On a
// worksheet page the focus then goes to the page's first count box.
struct PageLook {
    ws::Page page;
    const char* caption;
    const char* title;
    bool saveEnabled;
    bool printEnabled;
    bool quickPrintShown;
};
const PageLook& pageLook(ws::Page page);

// Menu item captions that the code refers to.
inline constexpr const char* kSaveItem = "生成到文本(&T)";
inline constexpr const char* kPrintItem = "打印(&P)";

// Texts of the save dialog 通用对话框1.
inline constexpr const char* kSaveDialogTitle = "请输入要保存的文本文件名：";
inline constexpr const char* kSaveDialogFilter = "文本文件(*.txt)|*.txt";
inline constexpr const char* kSaveSucceeded = "生成口算题至文本文件成功！";
inline constexpr const char* kSaveFailed = "生成口算题至文本文件失败！";

}  // namespace app
