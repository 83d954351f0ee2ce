/*
 * Builds a constant array of control rows at compile time and offers a lookup by name over it.
 * Each row comes from a call of a row form such as Panel, Label or Edit, and a child is tied to
 * its parent only by the parent's name given as text; the outermost panels and Button1 name
 * kForm1.name instead. The rows of the glass table pass just their own name, and GlassTableLabel
 * looks up place, text and colour in kGlassTable. The finished array sits in an inner namespace
 * with the bare colour names, and kForm1Controls carries it out of there for FindControl and for
 * loops over the whole window.
 */
#pragma once
// The controls of the main window, one row each, in creation order: every panel
// is followed by its own children. This table is the one description of the
// window's controls; every front end builds its window from it, and the Qt
// window's fields (TForm1) are checked against it when compiled.
//
// Places are {left, top, width, height} in pixels inside the parent at the
// design resolution (kForm1). The row forms (control_row.h) fill in what a
// kind of control shares; the glass table's numbers come from kGlassTable.
//
// Windowed siblings (panels, edit boxes, buttons) stack in creation order and
// lie above the labels and pictures of their parent; labels and pictures paint
// in creation order.

#include <array>
#include <string_view>

#include "lagoral/layout/control_row.h"
#include "lagoral/layout/form1_properties.h"
#include "lagoral/layout/glass_table.h"

namespace lagoral::layout {

// The colour and style names written bare in the rows, without spreading them
// into every file that includes this one.
namespace form1_controls_internal {
using enum Colour;
using enum FontStyle;

// The array takes its length from the number of rows, so a row can be added without changing a
// count, but all row forms must give the same type. Position in the list sets the stacking and
// TabOrder the keyboard order, independently: Panel4 comes first here yet is fifth in its parent,
// with TabOrder 4. Tab numbers start at 0 again in each parent. Button1 fills 16 to 91 across and
// 240 to 265 down, Panel2 8 to 489 and 200 to 265, so the bottom edges coincide: a lower height
// for Panel2, or its row moved above Button1's, would bring the button into view.
inline constexpr std::array kRows{
    // Panel4: filter capacity
    Panel("Panel4", kForm1.name, {8, 272, 233, 65}, TabOrder{4}),
    Label("Label17", "Panel4", {8, 0, 103, 13}, "Capacidade do Filtro :", clHighlightText),
    Label("Label18", "Panel4", {8, 24, 92, 13}, "Estimativa Mínima :"),
    Label("Label19", "Panel4", {8, 48, 93, 13}, "Estimativa Máxima :"),
    Label("Label20", "Panel4", {168, 24, 53, 13}, "Litros/Hora"),
    Label("Label21", "Panel4", {168, 48, 53, 13}, "Litros/Hora"),
    Edit("edtresul5", "Panel4", {104, 16, 57, 21}, clInfoBk, TabOrder{0}),
    Edit("edtresul6", "Panel4", {104, 40, 57, 21}, clInfoBk, TabOrder{1}),
    // Button1: no command; Panel2, created after it, covers it.
    Button("Button1", kForm1.name, {16, 240, 75, 25}, "Button1", TabOrder{0}),

    // Panel1: dimensions, the two commands, volume and surface
    Panel("Panel1", kForm1.name, {8, 8, 289, 177}, TabOrder{1}),
    Label("Label1", "Panel1", {8, 8, 211, 13}, "Digite as dimensões do seu Aquário :", cl3DLight,
          Bold, clNavy),
    Label("Label2", "Panel1", {8, 40, 61, 13}, "Comprimento"),
    Label("Label3", "Panel1", {8, 64, 36, 13}, "Largura"),
    Label("Label4", "Panel1", {8, 88, 27, 13}, "Altura"),
    Label("Label5", "Panel1", {144, 40, 14, 13}, "cm"),
    Label("Label6", "Panel1", {144, 64, 14, 13}, "cm"),
    Label("Label7", "Panel1", {144, 88, 14, 13}, "cm"),
    Label("Label8", "Panel1", {8, 128, 35, 13}, "Volume"),
    Label("Label9", "Panel1", {8, 152, 49, 13}, "Superfície"),
    Label("Label10", "Panel1", {136, 128, 21, 13}, "litros"),
    Label("Label11", "Panel1", {136, 160, 20, 13}, "cm ²"),
    Image("Image1", "Panel1", {176, 88, 105, 25}, "plants"),
    Label("Label92", "Panel1", {168, 128, 43, 13}, "Vol. Real"),
    Label("Label93", "Panel1", {272, 128, 10, 13}, "lit."),
    Edit("edt1", "Panel1", {80, 32, 57, 21}, clAqua, TabOrder{0}),
    Edit("edt2", "Panel1", {80, 56, 57, 21}, clAqua, TabOrder{1}),
    Edit("edt3", "Panel1", {80, 80, 57, 21}, clAqua, TabOrder{2}),
    Button("btncalc", "Panel1", {192, 24, 75, 25}, "Calcular", TabOrder{3}, Command::Calcular),
    Edit("edtresul1", "Panel1", {72, 120, 57, 21}, clInfoBk, TabOrder{4}),
    Edit("edtresul2", "Panel1", {72, 152, 57, 21}, clInfoBk, TabOrder{5}),
    Button("btnlimpar", "Panel1", {208, 56, 57, 25}, "Limpar", TabOrder{6}, Command::Limpar),
    Edit("edtresul17", "Panel1", {216, 120, 49, 21}, clInfoBk, TabOrder{7}),

    // Panel2: fish stocking
    Panel("Panel2", kForm1.name, {8, 200, 481, 65}, TabOrder{2}),
    Label("Label12", "Panel2", {8, 0, 192, 13},
          "Estimativa para povoamento de Peixes : ", clHighlightText),
    Label("Label13", "Panel2", {16, 24, 297, 13},
          "Pela regra do 1 cm para cada 1 litro (peixes pequenos e médio)"),
    Label("Label14", "Panel2", {16, 48, 282, 13},
          "Pela regra da superfície d'água (peixes pequenos e médios)"),
    Label("Label15", "Panel2", {384, 24, 63, 13}, "cm de Peixes"),
    Label("Label16", "Panel2", {384, 48, 63, 13}, "cm de Peixes"),
    Edit("edtresul3", "Panel2", {328, 16, 49, 21}, clInfoBk, TabOrder{0}),
    Edit("edtresul4", "Panel2", {328, 40, 49, 21}, clInfoBk, TabOrder{1}),

    // Panel3: glass thickness table
    Panel("Panel3", kForm1.name, {304, 8, 185, 177}, TabOrder{3}),
    Label("Label43", "Panel3", {0, 8, 184, 13}, "Espessura do Vidro (mm) ", clHighlightText, Bold,
          clBlack),
    Label("Label44", "Panel3", {8, 32, 61, 13}, "Comprimento"),
    Label("Label45", "Panel3", {16, 48, 27, 13}, "Altura"),
    GlassTableLabel("Label46"),
    GlassTableLabel("Label47"),
    GlassTableLabel("Label48"),
    GlassTableLabel("Label49"),
    GlassTableLabel("Label50"),
    GlassTableLabel("Label51"),
    GlassTableLabel("Label52"),
    GlassTableLabel("Label53"),
    GlassTableLabel("Label54"),
    GlassTableLabel("Label55"),
    GlassTableLabel("Label58"),
    GlassTableLabel("Label56"),
    GlassTableLabel("Label57"),
    GlassTableLabel("Label59"),
    GlassTableLabel("Label60"),
    GlassTableLabel("Label61"),
    GlassTableLabel("Label62"),
    GlassTableLabel("Label64"),
    GlassTableLabel("Label65"),
    GlassTableLabel("Label66"),
    GlassTableLabel("Label63"),
    GlassTableLabel("Label67"),
    GlassTableLabel("Label68"),
    GlassTableLabel("Label69"),
    GlassTableLabel("Label70"),
    GlassTableLabel("Label72"),
    GlassTableLabel("Label73"),
    GlassTableLabel("Label71"),
    GlassTableLabel("Label74"),
    GlassTableLabel("Label75"),
    GlassTableLabel("Label76"),
    GlassTableLabel("Label77"),
    GlassTableLabel("Label78"),
    GlassTableLabel("Label79"),
    GlassTableLabel("Label80"),
    GlassTableLabel("Label81"),
    GlassTableLabel("Label82"),
    GlassTableLabel("Label83"),
    GlassTableLabel("Label84"),
    GlassTableLabel("Label85"),
    GlassTableLabel("Label86"),
    Label("Label87", "Panel3", {8, 144, 171, 13}, "* O comprimento e altura são dados "),
    Label("Label88", "Panel3", {16, 160, 34, 13}, "em cm."),

    // Panel5: heaters
    Panel("Panel5", kForm1.name, {248, 272, 241, 65}, TabOrder{5}),
    Label("Label22", "Panel5", {8, 0, 69, 13}, "Aquecedores :", clHighlightText),
    Label("Label23", "Panel5", {8, 24, 88, 13}, "Regiões Quentes :"),
    Label("Label24", "Panel5", {8, 48, 70, 13}, "Regiões Frias :"),
    Label("Label25", "Panel5", {168, 24, 25, 13}, "watts"),
    Label("Label26", "Panel5", {168, 48, 25, 13}, "watts"),
    Edit("edtresul7", "Panel5", {104, 16, 57, 21}, clInfoBk, TabOrder{0}),
    Edit("edtresul8", "Panel5", {104, 40, 57, 21}, clInfoBk, TabOrder{1}),

    // Panel6: bottom gravel
    Panel("Panel6", kForm1.name, {8, 344, 233, 41}, TabOrder{6}),
    Label("Label27", "Panel6", {8, 0, 125, 13}, "Preenchimento do Fundo :", clHighlightText),
    Label("Label28", "Panel6", {8, 24, 139, 13}, "Cascalho para 7 cm de fundo"),
    Label("Label29", "Panel6", {208, 24, 13, 13}, "Kg"),
    Edit("edtresul9", "Panel6", {152, 16, 49, 21}, clInfoBk, TabOrder{0}),

    // Panel7: fluorescent lighting for live plants
    Panel("Panel7", kForm1.name, {248, 344, 241, 89}, TabOrder{7}),
    Label("Label30", "Panel7", {8, 0, 225, 13},
          "Iluminação Fluorescente para Plantas Naturais :", clHighlightText),
    Label("Label31", "Panel7", {8, 24, 27, 13}, "Fraca"),
    Label("Label32", "Panel7", {8, 48, 29, 13}, "Média"),
    Label("Label33", "Panel7", {8, 72, 24, 13}, "Forte"),
    Label("Label34", "Panel7", {112, 24, 25, 13}, "watts"),
    Label("Label35", "Panel7", {112, 48, 25, 13}, "watts"),
    Label("Label36", "Panel7", {112, 72, 25, 13}, "watts"),
    Label("Label124", "Panel7", {160, 24, 72, 13}, "* Para aquários"),
    Label("Label125", "Panel7", {160, 40, 69, 13}, "com menos de"),
    Label("Label126", "Panel7", {160, 56, 76, 13}, "60 cm de altura."),
    Edit("edtresul12", "Panel7", {48, 16, 57, 21}, clInfoBk, TabOrder{0}),
    Edit("edtresul13", "Panel7", {48, 40, 57, 21}, clInfoBk, TabOrder{1}),
    Edit("edtresul14", "Panel7", {48, 64, 57, 21}, clInfoBk, TabOrder{2}),

    // Panel8: partial water changes
    Panel("Panel8", kForm1.name, {8, 440, 233, 41}, TabOrder{8}),
    Label("Label37", "Panel8", {8, 0, 179, 13},
          "Sugestão de trocas parciais de água :", clHighlightText),
    Label("Label38", "Panel8", {80, 24, 6, 13}, "a"),
    Label("Label39", "Panel8", {160, 24, 68, 13}, "litros semanais"),
    Edit("edtresul10", "Panel8", {8, 16, 65, 21}, clInfoBk, TabOrder{0}),
    Edit("edtresul11", "Panel8", {96, 16, 57, 21}, clInfoBk, TabOrder{1}),

    // Panel10: kinds of gravel
    Panel("Panel10", kForm1.name, {8, 392, 233, 41}, TabOrder{9}),
    Label("Label89", "Panel10", {8, 0, 120, 13}, "Tipos de cascalhos (Kg) :", clHighlightText),
    Label("Label90", "Panel10", {56, 24, 58, 13}, "de laterita, e"),
    Label("Label91", "Panel10", {168, 24, 64, 13}, "de casc. (rio) "),
    Edit("edtresul15", "Panel10", {8, 16, 41, 21}, clInfoBk, TabOrder{0}),
    Edit("edtresul16", "Panel10", {120, 16, 41, 21}, clInfoBk, TabOrder{1}),

    // Panel11: CO2
    Panel("Panel11", kForm1.name, {248, 440, 241, 41}, TabOrder{10}),
    Label("Label94", "Panel11", {8, 0, 225, 13},
          "Quantidade de CO2 para aquários com algas :", clHighlightText),
    Label("Label95", "Panel11", {96, 24, 34, 13}, "gramas"),
    Edit("edtresul19", "Panel11", {16, 16, 73, 21}, clInfoBk, TabOrder{0}),

    // Panel9: catfish
    Panel("Panel9", kForm1.name, {8, 488, 233, 41}, TabOrder{11}),
    Label("Label40", "Panel9", {8, 0, 148, 13}, "Número máximo de cascudos : ", clHighlightText),
    Label("Label41", "Panel9", {8, 24, 58, 13}, "Limpa-fundo"),
    Label("Label42", "Panel9", {120, 24, 54, 13}, "Limpa-vidro"),
    Edit("edtresul20", "Panel9", {80, 16, 25, 21}, clInfoBk, TabOrder{0}),
    Edit("edtresul21", "Panel9", {184, 16, 25, 21}, clInfoBk, TabOrder{1}),

    // Panel12: closing note
    Panel("Panel12", kForm1.name, {248, 488, 241, 41}, TabOrder{12}),
    Label("Label96", "Panel12", {0, 8, 234, 13}, "  As informações aqui apresentadas refletem uma ",
          cl3DLight),
    Label("Label97", "Panel12", {0, 24, 233, 13}, "  média geral, existindo então, excessões.",
          cl3DLight),

    // Panel13: turtle facts and turtle picture
    Panel("Panel13", kForm1.name, {496, 96, 185, 145}, TabOrder{13}),
    Label("Label98", "Panel13", {40, 0, 81, 13}, "  Tartarugas :", clOlive, Bold, clWhite),
    Label("Label103", "Panel13", {8, 16, 144, 13}, "As tartarugas mais comuns de "),
    Label("Label104", "Panel13", {8, 32, 122, 13}, "água doce são do gênero"),
    Label("Label105", "Panel13", {8, 48, 55, 13}, "Trachemys."),
    Image("Image2", "Panel13", {80, 48, 81, 89}, "turtle"),
    Label("Label106", "Panel13", {8, 64, 58, 13}, "Crescem em"),
    Label("Label107", "Panel13", {8, 80, 54, 13}, "média 3 cm"),
    Label("Label108", "Panel13", {8, 96, 39, 13}, "por ano."),
    Label("Label109", "Panel13", {8, 112, 46, 13}, "Vivem em"),
    Label("Label110", "Panel13", {8, 128, 69, 13}, "média 40 anos"),

    // Panel14: plants
    Panel("Panel14", kForm1.name, {496, 8, 185, 73}, TabOrder{14}),
    Label("Label99", "Panel14", {8, 0, 124, 13}, "Número máximo de algas :", clHighlightText),
    Label("Label100", "Panel14", {8, 40, 173, 13}, "As algas devem ser bem distribuidas."),
    Label("Label101", "Panel14", {16, 56, 142, 13}, "* Não exagere na distribuição."),
    Label("Label102", "Panel14", {80, 24, 25, 13}, "algas"),
    Edit("edtresul22", "Panel14", {32, 16, 41, 21}, clInfoBk, TabOrder{0}),

    // Panel15: heading of the turtle column
    Panel("Panel15", kForm1.name, {496, 248, 185, 17}, TabOrder{15}),
    Label("Label111", "Panel15", {24, 0, 124, 13}, "Medidas para Tartarugas :", clHighlightText),

    // Panel16: heater for a turtle tank
    Panel("Panel16", kForm1.name, {496, 440, 185, 41}, TabOrder{16}),
    Label("Label112", "Panel16", {8, 0, 69, 13}, "Aquecedores :", clHighlightText),
    Label("Label113", "Panel16", {8, 24, 90, 13}, "Aproximadamente :"),
    Label("Label114", "Panel16", {144, 24, 25, 13}, "watts"),
    Edit("edtresul25", "Panel16", {104, 16, 33, 21}, clYellow, TabOrder{0}),

    // Panel17: turtle stocking
    Panel("Panel17", kForm1.name, {496, 352, 185, 81}, TabOrder{17}),
    Label("Label117", "Panel17", {8, 0, 140, 13}, "Estimativa para povoamento :", clHighlightText),
    Label("Label118", "Panel17", {40, 24, 29, 13}, "bebês"),
    Label("Label131", "Panel17", {40, 48, 40, 13}, "crianças"),
    Label("Label115", "Panel17", {120, 24, 34, 13}, "adultas"),
    Label("Label116", "Panel17", {24, 64, 149, 13}, "* N° de tartarugas de cada tipo."),
    Edit("edtresul24", "Panel17", {8, 16, 25, 21}, clYellow, TabOrder{0}),
    Edit("edtresul29", "Panel17", {8, 40, 25, 21}, clYellow, TabOrder{1}),
    Edit("edtresul28", "Panel17", {88, 16, 25, 21}, clYellow, TabOrder{2}),

    // Panel18: terrarium size
    Panel("Panel18", kForm1.name, {496, 272, 185, 73}, TabOrder{18}),
    Label("Label119", "Panel18", {8, 0, 101, 13}, "Tamanho do terrário :", clHighlightText),
    Label("Label120", "Panel18", {64, 32, 20, 13}, "cm ²"),
    Label("Label121", "Panel18", {96, 16, 80, 13}, "* 1/3 do espaço "),
    Label("Label127", "Panel18", {88, 56, 15, 13}, "por"),
    Label("Label128", "Panel18", {16, 56, 14, 13}, "Ou"),
    Label("Label129", "Panel18", {104, 32, 53, 13}, "do aquário."),
    Label("Label130", "Panel18", {160, 56, 14, 13}, "cm"),
    Edit("edtresul23", "Panel18", {8, 24, 49, 21}, clYellow, TabOrder{0}),
    Edit("edtresul26", "Panel18", {40, 48, 41, 21}, clYellow, TabOrder{1}),
    Edit("edtresul27", "Panel18", {112, 48, 41, 21}, clYellow, TabOrder{2}),

    // Panel19: note on lamps
    Panel("Panel19", kForm1.name, {496, 488, 185, 41}, TabOrder{19}),
    Label("Label122", "Panel19", {8, 8, 133, 13}, "As lâmpadas devem ficar no"),
    Label("Label123", "Panel19", {8, 24, 119, 13}, "mínimo 20 cm do terrário."),
};

}  // namespace form1_controls_internal

// A reference, not a second array: a pointer from FindControl and an element met in a loop over
// kForm1Controls are the same object. Because the array is an inline constant, that also holds
// between source files, so rows can be told apart by address, and the pointers stay good for the
// whole run. The reference can be used in constant expressions too, which lets the length and the
// rows be checked when compiling. Only this name leaves the inner namespace; the enumerators
// written bare in the rows stay behind in it.
inline constexpr auto& kForm1Controls = form1_controls_internal::kRows;

// The row of the control called name, or nullptr.
constexpr const ControlRow* FindControl(std::string_view name) {
  // Compares the whole name, capitals included, row by row from the top, and the first match ends
  // the search. Names must therefore be unique over the whole window and not just within one
  // panel, since a second row of the same name could not be reached from here. The loop variable
  // has to stay a reference: its address is handed to the caller, and with a copy the pointer
  // would dangle as soon as the function returned. FindControl("edt1") passes the rows of Panel4,
  // Button1 and Panel1's labels and picture before it stops at the first edit box of Panel1.
  for (const ControlRow& row : kForm1Controls)
    if (row.name == name) return &row;
  // Reached for a name that no row carries, which includes the window itself: "Form1" is the
  // parent of the outermost rows but has no row of its own, so a climb from parent to parent ends
  // with this value. Callers test for it before they use the row. In a constant expression,
  // reading through the null pointer stops the compilation, so a mistyped name in a compile-time
  // check shows up there; at run time nothing but the caller's own test catches it.
  // GlassTableLabel differs in that it throws for a name it does not know.
  return nullptr;
}

}  // namespace lagoral::layout
