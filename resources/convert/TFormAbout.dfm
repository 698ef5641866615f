object FormAbout: TFormAbout
  Left = 0
  Top = 0
  ClientWidth = 685
  ClientHeight = 537
  BorderStyle = bsNone
  Caption = 'About'
  Color = clSilver
  Font.Color = clYellow
  Font.Height = -23
  Font.Name = 'Arial'
  Font.Style = []
  PixelsPerInch = 120
  TextHeight = 26
  OnCreate = FormCreate
  OnKeyPress = FormKeyPress
  object imAboutNuvQuib: TImage
    Left = 0
    Top = 0
    Width = 1600
    Height = 1200
  end
  object laAboutQuibShadow: TLabel
    Left = 10
    Top = 10
    Width = 239
    Height = 57
    Caption = 'Convert 1.0'
    Font.Color = clWindowText
    Font.Height = -50
    Font.Name = 'Times New Roman'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object laAboutQuib: TLabel
    Left = 8
    Top = 8
    Width = 239
    Height = 57
    Caption = 'Convert 1.0'
    Font.Color = clYellow
    Font.Height = -50
    Font.Name = 'Times New Roman'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object laAboutTitleShadow: TLabel
    Left = 18
    Top = 68
    Width = 453
    Height = 26
    Caption = 'A powerful graphical shell for the Jar Archiver'
    Font.Color = clWindowText
    Font.Height = -23
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laAboutTitle: TLabel
    Left = 16
    Top = 66
    Width = 453
    Height = 26
    Caption = 'A powerful graphical shell for the Jar Archiver'
    Font.Color = clYellow
    Font.Height = -23
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laAboutBetaShadow: TLabel
    Left = 266
    Top = 6
    Width = 65
    Height = 71
    AutoSize = False
    Caption = 'b3'
    Font.Charset = SYMBOL_CHARSET
    Font.Color = clWindowText
    Font.Height = -50
    Font.Name = 'Symbol'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object laAboutBeta: TLabel
    Left = 264
    Top = 4
    Width = 65
    Height = 71
    AutoSize = False
    Caption = 'b3'
    Font.Charset = SYMBOL_CHARSET
    Font.Color = clYellow
    Font.Height = -50
    Font.Name = 'Symbol'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object laAboutCopyShadow: TLabel
    Left = 18
    Top = 98
    Width = 177
    Height = 26
    Caption = 'All rights reserved.'
    Font.Color = clWindowText
    Font.Height = -23
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laAboutCopy: TLabel
    Left = 16
    Top = 96
    Width = 177
    Height = 26
    Caption = 'All rights reserved.'
    Font.Color = clYellow
    Font.Height = -23
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laAboutInfoShadow: TLabel
    Left = 138
    Top = 418
    Width = 620
    Height = 54
    Alignment = taCenter
    Caption = 'Every archive format converted within one click'
    Font.Color = clWindowText
    Font.Height = -23
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
    WordWrap = True
  end
  object laAboutInfo: TLabel
    Left = 136
    Top = 416
    Width = 620
    Height = 54
    Alignment = taCenter
    Caption = 'Every archive format converted within one click'
    Font.Color = clYellow
    Font.Height = -23
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
    WordWrap = True
  end
  object laAboutNuvShadow: TLabel
    Left = 296
    Top = 88
    Width = 329
    Height = 384
    Caption = 'Nv'
    Font.Charset = SYMBOL_CHARSET
    Font.Color = clWindowText
    Font.Height = 384
    Font.Name = 'Symbol'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laAboutNuv: TLabel
    Left = 288
    Top = 72
    Width = 331
    Height = 384
    Caption = 'Nv'
    Font.Charset = SYMBOL_CHARSET
    Font.Color = clYellow
    Font.Height = 384
    Font.Name = 'Symbol'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
end
