object FormSearch: TFormSearch
  ClientWidth = 640
  ClientHeight = 171
  BorderIcons = [biHelp]
  BorderStyle = bsDialog
  Caption = 'Quib - First Time Execution'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  PixelsPerInch = 120
  TextHeight = 16
  object Label1: TLabel
    Left = 10
    Top = 10
    Width = 620
    Height = 50
    AutoSize = False
    Caption = 'Quib requires JAR32.EXE to execute.  It will now attempt to find Jar on this computer. If it is unsuccessful, you will need specify the location manually. If this is also unsuccessful, you probably need to re-install Jar, and then run Quib again.'
    WordWrap = True
  end
  object GroupBox1: TGroupBox
    Left = 10
    Top = 68
    Width = 620
    Height = 50
    Caption = 'Current Directory'
    TabOrder = 0
    object laSearch: TLabel
      Left = 10
      Top = 22
      Width = 600
      Height = 16
      AutoSize = False
    end
  end
  object buSearch: TBitBtn
    Left = 185
    Top = 128
    Width = 130
    Height = 32
    Caption = '&Search'
    Kind = bkRetry
    Default = True
    TabOrder = 1
    OnClick = buSearchClick
  end
  object buContinue: TBitBtn
    Left = 325
    Top = 128
    Width = 130
    Height = 32
    Caption = '&Continue'
    Kind = bkIgnore
    TabOrder = 2
  end
end
