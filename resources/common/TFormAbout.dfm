object FormAbout: TFormAbout
  Left = 0
  Top = 0
  ClientWidth = 553
  ClientHeight = 434
  BorderStyle = bsNone
  Caption = 'About'
  Color = clSilver
  Font.Color = clYellow
  Font.Height = -18
  Font.Name = 'Arial'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 21
  OnCreate = FormCreate
  OnKeyPress = FormKeyPress
  object imAboutNuvQuib: TImage
    Left = 0
    Top = 0
    Width = 1292
    Height = 969
  end
  object laAboutQuibShadow: TLabel
    Left = 9
    Top = 9
    Width = 135
    Height = 47
    Caption = 'Quib 1.4'
    Font.Color = clWindowText
    Font.Height = -41
    Font.Name = 'Times New Roman'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object laAboutQuib: TLabel
    Left = 6
    Top = 6
    Width = 135
    Height = 47
    Caption = 'Quib 1.4'
    Font.Color = clYellow
    Font.Height = -41
    Font.Name = 'Times New Roman'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object laAboutTitleShadow: TLabel
    Left = 15
    Top = 55
    Width = 379
    Height = 22
    Caption = 'A powerful graphical shell for the Jar Archiver'
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laAboutTitle: TLabel
    Left = 13
    Top = 53
    Width = 379
    Height = 22
    Caption = 'A powerful graphical shell for the Jar Archiver'
    Font.Color = clYellow
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laAboutCopyShadow: TLabel
    Left = 15
    Top = 79
    Width = 149
    Height = 22
    Caption = 'All rights reserved.'
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laAboutCopy: TLabel
    Left = 13
    Top = 78
    Width = 149
    Height = 22
    Caption = 'All rights reserved.'
    Font.Color = clYellow
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laAboutInfoShadow: TLabel
    Left = 111
    Top = 338
    Width = 492
    Height = 44
    Alignment = taCenter
    Caption = 'Every archiver command and switch within one click'
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
    WordWrap = True
  end
  object laAboutInfo: TLabel
    Left = 110
    Top = 336
    Width = 492
    Height = 44
    Alignment = taCenter
    Caption = 'Every archiver command and switch within one click'
    Font.Color = clYellow
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
    WordWrap = True
  end
  object laAboutNuvShadow: TLabel
    Left = 239
    Top = 71
    Width = 264
    Height = 310
    Caption = 'Nv'
    Font.Charset = SYMBOL_CHARSET
    Font.Color = clWindowText
    Font.Height = 311
    Font.Name = 'Symbol'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laAboutNuv: TLabel
    Left = 233
    Top = 58
    Width = 266
    Height = 310
    Caption = 'Nv'
    Font.Charset = SYMBOL_CHARSET
    Font.Color = clYellow
    Font.Height = 311
    Font.Name = 'Symbol'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
end
